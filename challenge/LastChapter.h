#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The last-chapter window of the map: it blocks the settings button while it
// is open, and closes.
class LastChapter : public engine::Component {
public:
    engine::Handle<engine::GameObject> buttonSettings;

    static void Describe(engine::TypeDescription<LastChapter>& d) {
        d.Field("buttonSettings", &LastChapter::buttonSettings)
            .Operation("CloseWindow", &LastChapter::CloseWindow);
    }

    // Bound to the close control.
    void CloseWindow();

protected:
    // Enable step: each opening blocks the settings button.
    void OnEnable() override;

private:
    engine::Sequence Closing();
};

}  // namespace zintra
