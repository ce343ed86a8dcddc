#pragma once

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/localization/ParameterProvider.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Text.h"

namespace zintra {

// The level-information window of the challenge scene: the running level's
// rules, as the description of its main type and match size, under the
// chapter caption, with the confirm control of the button that opened it.
// Child 0 is the animated window.
class ShowLevelInfo : public engine::Component, public engine::ParameterProvider {
public:
    engine::Handle<engine::GameObject> yesFromStart;
    engine::Handle<engine::GameObject> yesFromInfo;
    engine::Handle<engine::Text> chapterName;
    engine::Handle<engine::GameObject> mainTypeClassic;
    engine::Handle<engine::GameObject> mainTypeTarget;
    engine::Handle<engine::GameObject> mainTypeSound;
    engine::Handle<engine::GameObject> mainTypeDice;
    engine::Handle<engine::GameObject> gameTypeClassicM2;
    engine::Handle<engine::GameObject> gameTypeClassicM3;
    engine::Handle<engine::GameObject> gameTypeClassicM4;
    engine::Handle<engine::GameObject> gameTypeTargetM1;
    engine::Handle<engine::GameObject> gameTypeTargetM2;
    engine::Handle<engine::GameObject> gameTypeTargetM3;
    engine::Handle<engine::GameObject> gameTypeTargetM4;
    engine::Handle<engine::GameObject> gameTypeSoundM1;
    engine::Handle<engine::GameObject> gameTypeSoundM2;
    engine::Handle<engine::GameObject> gameTypeSoundM3;
    engine::Handle<engine::GameObject> gameTypeSoundM4;
    engine::Handle<engine::GameObject> gameTypeDiceMath;

    static void Describe(engine::TypeDescription<ShowLevelInfo>& d) {
        d.Field("yesFromStart", &ShowLevelInfo::yesFromStart)
            .Field("yesFromInfo", &ShowLevelInfo::yesFromInfo)
            .Field("chapterName", &ShowLevelInfo::chapterName)
            .Field("mainTypeClassic", &ShowLevelInfo::mainTypeClassic)
            .Field("mainTypeTarget", &ShowLevelInfo::mainTypeTarget)
            .Field("mainTypeSound", &ShowLevelInfo::mainTypeSound)
            .Field("mainTypeDice", &ShowLevelInfo::mainTypeDice)
            .Field("gameTypeClassicM2", &ShowLevelInfo::gameTypeClassicM2)
            .Field("gameTypeClassicM3", &ShowLevelInfo::gameTypeClassicM3)
            .Field("gameTypeClassicM4", &ShowLevelInfo::gameTypeClassicM4)
            .Field("gameTypeTargetM1", &ShowLevelInfo::gameTypeTargetM1)
            .Field("gameTypeTargetM2", &ShowLevelInfo::gameTypeTargetM2)
            .Field("gameTypeTargetM3", &ShowLevelInfo::gameTypeTargetM3)
            .Field("gameTypeTargetM4", &ShowLevelInfo::gameTypeTargetM4)
            .Field("gameTypeSoundM1", &ShowLevelInfo::gameTypeSoundM1)
            .Field("gameTypeSoundM2", &ShowLevelInfo::gameTypeSoundM2)
            .Field("gameTypeSoundM3", &ShowLevelInfo::gameTypeSoundM3)
            .Field("gameTypeSoundM4", &ShowLevelInfo::gameTypeSoundM4)
            .Field("gameTypeDiceMath", &ShowLevelInfo::gameTypeDiceMath)
            .Operation("Close", &ShowLevelInfo::Close);
    }

    // "STARSCORE": the score needed for the second star.
    std::optional<std::string> ParameterValue(const std::string& name) const override;
    // Bound to the confirm controls.
    void Close();

protected:
    // Enable step: each opening shows the current level's descriptions; the
    // window's texts ask it for "STARSCORE" while it is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideAll();
    void ShowConfirmControl();
    void ShowDescriptions(int mainType, int matchSize);
    void ShowSizeDescription(int matchSize, int smallest,
                             std::initializer_list<engine::Handle<engine::GameObject>> bySize);
    engine::Sequence Closing();
};

}  // namespace zintra
