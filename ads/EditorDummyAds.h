#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Text.h"

namespace zintra {

// A stand-in window for a rewarded video where no network runs: finishing it
// enters the challenge as a completed video does, skipping it shows the
// skipped-ad window. Sits on the window's container; child 0 is the panel.
class EditorDummyAds : public engine::Component {
public:
    engine::Handle<engine::Text> dummyText;
    bool adFinished = false;

    void DummyFinished();
    void DummySkipped();
    void CloseDummyWindow();
    engine::Sequence CloseDummy();

    static void Describe(engine::TypeDescription<EditorDummyAds>& d) {
        d.Field("dummyText", &EditorDummyAds::dummyText)
            .Operation("DummyFinished", &EditorDummyAds::DummyFinished)
            .Operation("DummySkipped", &EditorDummyAds::DummySkipped)
            .Operation("CloseDummyWindow", &EditorDummyAds::CloseDummyWindow);
    }

protected:
    // Enable step: names the network the video would come from.
    void OnEnable() override;
};

}  // namespace zintra
