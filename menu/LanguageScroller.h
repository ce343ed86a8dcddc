#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {
class Animation;
class ScrollView;
}  // namespace engine

namespace zintra {

// The language window's endless list: one cell per language, named as the
// localization service names it, under a scroll view whose content this
// component moves. The cell at the selection row (the second row shown) is
// the choice; once the list rests there, that language becomes current.
//
// Sits on the list's scroll view, three levels below the window, whose
// animation opens and closes it.
class LanguageScroller : public engine::Component {
public:
    static constexpr const char* kDefaultLanguage = "English (United States)";
    static constexpr const char* kLanguageCodeKey = "Ixo LanguageCode - Welkap";

    float snapVelocity = 0;
    float maxVelocity = 0;
    float nudgeVelocity = 0;
    // Kept for the scene; the picker itself does not use them.
    engine::Handle<engine::GameObject> windowAccount;
    engine::Handle<engine::GameObject> panelButtons;
    // The help window, opened after OK during the first run.
    engine::Handle<engine::GameObject> windowHints;

    float cellHeight = 0;
    std::int32_t indexCenter = 0;
    std::int32_t totalCountries = 0;
    std::int32_t cellSpacing = 0;
    bool initialized = false;

    // Measures the list once: cell height, count, and the content's start.
    void OnlyOnce();
    // Turns the list until the stored language sits at the selection row.
    void CenterActiveLanguage();
    // Bound to the scroll view's value change.
    void ValueChanged();
    void NudgeUp();
    void NudgeDown();
    // The delayed switch to the language at the selection row.
    void SetLanguage();
    // Keeps the current language with the player, reports it and closes.
    void OK();
    void ClosePanel();

    static void Describe(engine::TypeDescription<LanguageScroller>& d) {
        d.Field("snapVelocity", &LanguageScroller::snapVelocity)
            .Field("maxVelocity", &LanguageScroller::maxVelocity)
            .Field("nudgeVelocity", &LanguageScroller::nudgeVelocity)
            .Field("windowAccount", &LanguageScroller::windowAccount)
            .Field("panelButtons", &LanguageScroller::panelButtons)
            .Field("windowHints", &LanguageScroller::windowHints)
            .Operation("ValueChanged", &LanguageScroller::ValueChanged)
            .Operation("NudgeUp", &LanguageScroller::NudgeUp)
            .Operation("NudgeDown", &LanguageScroller::NudgeDown)
            .Operation("OK", &LanguageScroller::OK);
    }

protected:
    // Creation: measures the list, logs the device's language and stores the
    // default language on a first start.
    void OnCreate() override;
    // Each opening of the window: centre the stored language, then settle.
    void OnEnable() override;
    // Closing the window ends a pass held by its opening.
    void OnDisable() override;

private:
    engine::Sequence ValueHasChanged();
    engine::Sequence SwitchLanguage();
    engine::Sequence Closing();

    // Starts a pass unless one already started this frame (its own moves
    // report a change that must not start another) or one waits for the
    // window's animation (it will see the latest state when it goes on).
    void StartPass();
    void Wrap();
    void CapSpeed();
    void Snap();

    engine::ScrollView* Scrolling() const;
    engine::GameObject* Content() const;
    engine::GameObject* Window() const;
    engine::Animation* WindowAnimation() const;
    bool KnowsCellHeight() const { return cellHeight >= 1; }
    std::int32_t IndexAtSelectionRow() const;
    // The cell that index stands for in the endless list.
    engine::GameObject* CellAt(std::int32_t index) const;
    std::string CellName(std::int32_t index) const;
    float ContentY() const;
    void SetContentY(float y);

    std::int64_t passFrame_ = -1;
    bool passHeld_ = false;
};

}  // namespace zintra
