/*
 * Shows the rules of the running level by switching on the matching objects among many prepared
 * ones. Enabling first registers the window as a source of text parameters, then hides all the
 * variants, shows the confirm control that fits the opening button and picks the descriptions by
 * main type and match size. Disabling ends the registration, and closing gets there through a
 * timed sequence that deactivates the object. Everything starts hidden, so a value that fits no
 * case leaves its part of the window blank.
 */
#include "challenge/ShowLevelInfo.h"

#include "challenge/ChallengeInfoParameters.h"
#include "challenge/ChallengeManager.h"
#include "core/PanelControl.h"
#include "level/LevelManager.h"
#include "level/LevelTypes.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/localization/Localization.h"
#include "platform/reflection/EnumNames.h"
#include "platform/ui/EventSystem.h"

namespace zintra {
namespace {

std::string SelectedName() {
    engine::EventSystem* events = engine::EventSystem::Current();
    // Without an event system or a selection the name is empty, and ShowConfirmControl then shows
    // neither control.
    const engine::GameObject* selected = events == nullptr ? nullptr : events->selected();
    return selected == nullptr ? std::string() : selected->name();
}

// Writes an error line and nothing more: the callers return normally and the window stays open.
void Halt() {
    engine::Log::Error("Zintra Halted...");
}

}  // namespace

std::optional<std::string> ShowLevelInfo::ParameterValue(const std::string& name) const {
    return StarScoreParameter(name);
}

void ShowLevelInfo::OnEnable() {
    engine::Localization& localization = engine::Engine::Current().localization();
    // The provider has to be registered before the texts are localized again, so that they can
    // take their values from it. The pass is skipped when the registration reports false.
    if (localization.AddParameterProvider(*this)) {
        localization.RelocalizeAll();
    }
    // Comes before the steps below, because they only switch objects on; descriptions from an
    // earlier opening would otherwise stay visible beside the new ones.
    HideAll();
    ShowConfirmControl();
    if (const ChallengeManager* challenge = ChallengeManager::Instance()) {
        SetLabelText(chapterName, challenge->GetChallengeInfo());
    }
    const LevelManager* level = LevelManager::Instance();
    // By now the confirm control and the chapter name are set, so a missing level costs just the
    // descriptions and the debug line.
    if (level == nullptr) {
        engine::Log::Error("No running level: the level information shows no rules");
        return;
    }
    ShowDescriptions(static_cast<int>(level->mainType), static_cast<int>(level->gameType));
    engine::Log::Debug(engine::EnumName(level->mainType) + "." + engine::EnumName(level->gameType) +
                       "." + std::to_string(level->previewTime));
}

void ShowLevelInfo::OnDisable() {
    engine::Engine::Current().localization().RemoveParameterProvider(*this);
}

void ShowLevelInfo::HideAll() {
    for (const auto* object :
         {&yesFromStart, &yesFromInfo, &mainTypeClassic, &mainTypeTarget, &mainTypeSound,
          &mainTypeDice, &gameTypeClassicM2, &gameTypeClassicM3, &gameTypeClassicM4,
          &gameTypeTargetM1, &gameTypeTargetM2, &gameTypeTargetM3, &gameTypeTargetM4,
          &gameTypeSoundM1, &gameTypeSoundM2, &gameTypeSoundM3, &gameTypeSoundM4,
          &gameTypeDiceMath}) {
        SetObjectActive(*object, false);
    }
}

// The button that opened the window is still the selected element; nothing
// selected matches no name.
void ShowLevelInfo::ShowConfirmControl() {
    const std::string opener = SelectedName();
    // "Start" is tested first, so a name containing both words shows yesFromStart.
    if (opener.find("Start") != std::string::npos) {
        SetObjectActive(yesFromStart, true);
    } else if (opener.find("Info") != std::string::npos) {
        SetObjectActive(yesFromInfo, true);
    }
}

void ShowLevelInfo::ShowDescriptions(int mainType, int matchSize) {
    switch (static_cast<selectMainType>(mainType)) {
        case selectMainType::ClassicZintra:
            SetObjectActive(mainTypeClassic, true);
            // Classic has no description for size 1, so its list starts at 2: size 3 gives index
            // 1, which is gameTypeClassicM3. The list order must follow the sizes.
            ShowSizeDescription(matchSize, 2,
                                {gameTypeClassicM2, gameTypeClassicM3, gameTypeClassicM4});
            return;
        case selectMainType::TargetZintra:
            SetObjectActive(mainTypeTarget, true);
            ShowSizeDescription(
                matchSize, 1,
                {gameTypeTargetM1, gameTypeTargetM2, gameTypeTargetM3, gameTypeTargetM4});
            return;
        case selectMainType::SoundZintra:
            SetObjectActive(mainTypeSound, true);
            ShowSizeDescription(
                matchSize, 1, {gameTypeSoundM1, gameTypeSoundM2, gameTypeSoundM3, gameTypeSoundM4});
            return;
        case selectMainType::DiceMath:
            SetObjectActive(mainTypeDice, true);
            // Dice has a single description, so the match size is not looked at.
            SetObjectActive(gameTypeDiceMath, true);
            return;
    }
    // Reached when the number matches none of the four main types; no description is shown then.
    Halt();
}

void ShowLevelInfo::ShowSizeDescription(
    int matchSize, int smallest, std::initializer_list<engine::Handle<engine::GameObject>> bySize) {
    const int index = matchSize - smallest;
    // With a smallest size of 2, size 1 gives index -1 and size 5 gives 3, one past the three
    // entries. Both stop here, while the main type's description stays visible.
    if (index < 0 || index >= static_cast<int>(bySize.size())) {
        Halt();
        return;
    }
    SetObjectActive(*(bySize.begin() + index), true);
}

void ShowLevelInfo::Close() {
    StartSequence(Closing());
}

engine::Sequence ShowLevelInfo::Closing() {
    // The clip plays on the first child, not on this object. The handle is empty when there is no
    // child.
    const engine::Handle<engine::GameObject> window(
        gameObject().ChildCount() > 0 ? gameObject().GetChild(0) : nullptr);
    co_await engine::WaitSeconds{0.25};
    PlayObjectClip(window, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    // Last: deactivating its own object ends this sequence.
    gameObject().SetActive(false);
}

}  // namespace zintra
