/*
 * Runs an endless vertical list of languages by carrying cells from one end to the other while the
 * content shifts to match. The cells are measured once, then each enabling turns the list to the
 * stored language and starts a pass. A pass waits for the window's opening animation, reads the
 * index at the selection row, wraps, limits the speed and snaps a slow list to a cell. Snapping
 * starts a delayed switch of language, and OK stores the language in use and closes the window.
 */
#include "menu/LanguageScroller.h"

#include <algorithm>
#include <cmath>

#include "core/PanelControl.h"
#include "core/ZintraInfo.h"
#include "net/WebManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "platform/localization/Localization.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"

namespace zintra {
namespace {

std::int32_t Trunc(float value) {
    return static_cast<std::int32_t>(value);
}

// The selection row keeps at least two cells above it and three below it
// where the list is long enough; a shorter list keeps a band of at least one
// index, so that a wrap always lands inside it and the next pass rests.
std::int32_t LowestResting(std::int32_t count) {
    return std::min(2, count / 2);
}
std::int32_t HighestResting(std::int32_t count) {
    // With 10 cells the row rests on 2 to 6; with 3 cells the band is the single index 1.
    return std::max(count - 4, LowestResting(count));
}

engine::SettingsStore& Settings() {
    return engine::Engine::Current().settings();
}

}  // namespace

void LanguageScroller::OnCreate() {
    OnlyOnce();
    engine::Log::Debug("Device language: " + engine::Localization::DeviceLanguage());
    // Written only when nothing is stored, so an earlier choice survives and CenterActiveLanguage
    // has a name to look for.
    if (!Settings().Has(engine::Localization::kStoredLanguageKey)) {
        Settings().SetString(engine::Localization::kStoredLanguageKey, kDefaultLanguage);
    }
}

void LanguageScroller::OnEnable() {
    CenterActiveLanguage();
    StartPass();
}

void LanguageScroller::OnDisable() {
    // Deactivation can end a pass during its wait, before it clears the flag itself. Left set, the
    // flag would block later passes.
    passHeld_ = false;
}

void LanguageScroller::OnlyOnce() {
    if (initialized) {
        return;
    }
    // Set before the checks, so a list without cells is reported once and not measured again.
    initialized = true;
    engine::GameObject* content = Content();
    if (content == nullptr || content->ChildCount() == 0) {
        engine::Log::Error(
            "LanguageScroller: the list has no cells; the language list is unusable");
        return;
    }
    const auto* layout = content->GetComponent<engine::VerticalLayout>();
    totalCountries = content->ChildCount();
    cellSpacing = layout != nullptr ? Trunc(layout->spacing) : 0;
    // The mean distance between cells over the list, in whole units.
    const std::int32_t meanSpacing = cellSpacing * (totalCountries - 1) / totalCountries;
    // There is one gap fewer than there are cells. With 20 cells of height 100 and spacing 10, the
    // mean is 190 / 20 = 9 in whole numbers, and the cell height becomes 109.
    cellHeight = content->GetChild(0)->rect().size.y + static_cast<float>(meanSpacing);
    engine::Log::Debug("Countries: " + std::to_string(totalCountries));
    engine::Log::Debug("cellHeight: " + std::to_string(cellHeight));
    if (!KnowsCellHeight()) {
        engine::Log::Error("LanguageScroller: the cells have no height; the list will not snap");
    }
    indexCenter = IndexAtSelectionRow();
    engine::Log::Debug("indexCenter: " + std::to_string(indexCenter));
    // Starting halfway leaves cells to scroll to in both directions.
    const std::int32_t middle = totalCountries / 2;
    SetContentY(cellHeight * static_cast<float>(middle));
    engine::Log::Debug("content.localPosition: (0, " + std::to_string(ContentY()) + ", 0)");
}

// Turns the list instead of scrolling it: the first cell goes to the end until the stored name
// stands at the selection row. The count limits this to one full turn, so an unknown name ends
// with the cells back in their old order.
void LanguageScroller::CenterActiveLanguage() {
    engine::GameObject* content = Content();
    if (content == nullptr || totalCountries == 0) {
        return;
    }
    indexCenter = IndexAtSelectionRow();
    const std::string stored = Settings().GetString(engine::Localization::kStoredLanguageKey);
    for (std::int32_t turned = 0; turned < totalCountries && CellName(indexCenter) != stored;
         ++turned) {
        engine::Log::Debug("indexCenter " + CellName(indexCenter));
        content->GetChild(0)->SetSiblingIndex(content->ChildCount() - 1);
    }
    engine::Log::Debug("Active language centred");
}

void LanguageScroller::ValueChanged() {
    StartPass();
}

void LanguageScroller::StartPass() {
    const std::int64_t frame = engine::Time::FrameCount();
    // Wrap and Snap move the content themselves, so a change reported for that in the same frame
    // must not start a second pass. While a pass waits for the window to open, further ones are
    // dropped, as the waiting one will do the work.
    if (frame == passFrame_ || passHeld_) {
        return;
    }
    passFrame_ = frame;
    StartSequence(ValueHasChanged());
}

engine::Sequence LanguageScroller::ValueHasChanged() {
    engine::ScrollView* scrolling = Scrolling();
    if (scrolling == nullptr || totalCountries == 0) {
        co_return;
    }
    // The view can vanish during the wait below, so it is held by a handle and looked up again
    // after each frame.
    const engine::Handle<engine::ScrollView> view(scrolling);
    for (const engine::Animation* opening = WindowAnimation();
         opening != nullptr && opening->IsPlaying(); opening = WindowAnimation()) {
        passHeld_ = true;
        if (engine::ScrollView* held = view.Get()) {
            // Keeps the list from drifting while the window is still opening.
            held->StopMovement();
        }
        co_await engine::NextFrame{};
    }
    passHeld_ = false;
    if (view.Get() == nullptr) {
        co_return;
    }
    // OK switches the view off, so it has to be switched on again when the window is next opened.
    view->SetEnabled(true);
    engine::Log::Debug("cellHeight: " + std::to_string(cellHeight));
    // The index comes first because Wrap decides by it, and Snap comes last because it judges the
    // speed that CapSpeed leaves.
    indexCenter = IndexAtSelectionRow();
    Wrap();
    CapSpeed();
    Snap();
    engine::Log::Debug("indexCenter: " + CellName(indexCenter) + " (" +
                       std::to_string(indexCenter) + ")");
}

// Moves one cell to the other end and shifts the content by one cell height, so the same cell
// stays at the row. With 20 cells of height 109, y = 100 gives index 1, below the lowest of 2: y
// becomes 209, the last cell goes to the front, and the row is now at index 2.
void LanguageScroller::Wrap() {
    engine::GameObject* content = Content();
    if (!KnowsCellHeight() || content == nullptr) {
        return;
    }
    const float y = static_cast<float>(Trunc(ContentY()));
    if (indexCenter < LowestResting(totalCountries)) {
        SetContentY(cellHeight + y);
        content->GetChild(content->ChildCount() - 1)->SetSiblingIndex(0);
        engine::Log::Debug("Scroll Up");
    } else if (indexCenter > HighestResting(totalCountries)) {
        SetContentY(y - cellHeight);
        content->GetChild(0)->SetSiblingIndex(content->ChildCount() - 1);
        engine::Log::Debug("Scroll Down");
    }
}

// Wrap carries one cell a pass, so an unlimited fling could outrun it. The caller has already made
// sure that there is a scroll view.
void LanguageScroller::CapSpeed() {
    engine::ScrollView* scrolling = Scrolling();
    const float speed = scrolling->velocity().y;
    if (speed > maxVelocity) {
        scrolling->SetVelocity({0, maxVelocity});
    } else if (speed < -maxVelocity) {
        scrolling->SetVelocity({0, -maxVelocity});
    }
}

void LanguageScroller::Snap() {
    engine::ScrollView* scrolling = Scrolling();
    // A finger on the screen postpones the snap, so the list is not pulled away from under it.
    if (!KnowsCellHeight() || std::abs(scrolling->velocity().y) >= snapVelocity ||
        engine::Input::TouchCount() > 0) {
        return;
    }
    scrolling->SetVelocity({0, 0});
    const float y = ContentY();
    // Rounds to the nearest cell. At height 109, y = 1150 leaves 60, more than half, and goes to
    // 1199; y = 1140 leaves 50 and goes back to 1090.
    const float rest = std::fmod(static_cast<float>(Trunc(y)), cellHeight);
    const auto cells = static_cast<float>(Trunc(y / cellHeight));
    const float target =
        rest > cellHeight * 0.5f ? cellHeight * cells + cellHeight : cellHeight * cells;
    SetContentY(target);
    scrolling->SetVelocity({0, 0});
    SetLanguage();
    engine::Log::Debug("SetLanguage");
}

void LanguageScroller::NudgeUp() {
    if (engine::ScrollView* scrolling = Scrolling()) {
        scrolling->SetVelocity({0, nudgeVelocity});
    }
}

void LanguageScroller::NudgeDown() {
    if (engine::ScrollView* scrolling = Scrolling()) {
        scrolling->SetVelocity({0, -nudgeVelocity});
    }
}

void LanguageScroller::SetLanguage() {
    StartSequence(SwitchLanguage());
}

engine::Sequence LanguageScroller::SwitchLanguage() {
    co_await engine::WaitSeconds{0.1};
    // Read after the wait, so a pass that ran in the meantime decides which cell counts.
    const std::string name = CellName(indexCenter);
    engine::Localization& localization = engine::Engine::Current().localization();
    // Repeated snaps on the same cell end here, which spares relocalizing everything again.
    if (!localization.HasLanguage(name) || localization.CurrentName() == name) {
        co_return;
    }
    localization.SetCurrentLanguage(name);
    localization.RelocalizeAll();
}

void LanguageScroller::OK() {
    engine::Localization& localization = engine::Engine::Current().localization();
    if (ZintraInfo* player = ZintraInfo::instance) {
        // Taken from the localization and not from the cell at the row, so a name it does not know
        // is not saved.
        player->language = localization.CurrentName();
        player->SavePlayerData();
    } else {
        engine::Log::Error("LanguageScroller: no player store keeps the language");
    }
    if (engine::ScrollView* scrolling = Scrolling()) {
        scrolling->SetEnabled(false);
    }
    // Keeps the first two characters, as in "en" from "en-GB"; an empty code stays empty.
    const std::string code = localization.CurrentCode().substr(0, 2);
    Settings().SetString(kLanguageCodeKey, code);
    if (WebManager* client = WebManager::instance) {
        client->RegisterLanguage(code);
    }
    ClosePanel();
}

void LanguageScroller::ClosePanel() {
    StartSequence(Closing());
}

engine::Sequence LanguageScroller::Closing() {
    co_await engine::WaitSeconds{0.25};
    const engine::Handle<engine::GameObject> window(Window());
    if (WindowAnimation() == nullptr) {
        engine::Log::Error("LanguageScroller: the language window has no animation");
        co_return;
    }
    PlayObjectClip(window, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    // The hints are switched on before the window goes, because nothing after its closing can be
    // relied on to run.
    if (Settings().GetString("_Tutorial") != "OK") {
        SetObjectActive(windowHints, true);
    }
    // Last: this object lies inside the window, so closing it ends the sequence.
    SetObjectActive(window, false);
}

engine::ScrollView* LanguageScroller::Scrolling() const {
    return gameObject().GetComponent<engine::ScrollView>();
}

engine::GameObject* LanguageScroller::Content() const {
    const engine::ScrollView* scrolling = Scrolling();
    return scrolling != nullptr ? scrolling->content.Get() : nullptr;
}

// The window is expected exactly three levels above this object; other nesting would close the
// wrong object or, in a shallower tree, give null.
engine::GameObject* LanguageScroller::Window() const {
    engine::GameObject* window = &gameObject();
    for (int level = 0; level < 3 && window != nullptr; ++level) {
        window = window->parent();
    }
    return window;
}

engine::Animation* LanguageScroller::WindowAnimation() const {
    engine::GameObject* window = Window();
    return window != nullptr ? window->GetComponent<engine::Animation>() : nullptr;
}

std::int32_t LanguageScroller::IndexAtSelectionRow() const {
    if (!KnowsCellHeight()) {
        return indexCenter;
    }
    // One past the whole cells scrolled by: y = 1090 at height 109 gives 10 + 1 = 11. Height is
    // the divisor, so the old index stands while it is unknown.
    return Trunc(ContentY()) / Trunc(cellHeight) + 1;
}

engine::GameObject* LanguageScroller::CellAt(std::int32_t index) const {
    engine::GameObject* content = Content();
    if (content == nullptr || content->ChildCount() == 0) {
        return nullptr;
    }
    const int count = content->ChildCount();
    // The second remainder handles negative indices: with 20 cells, -1 gives 19 and 21 gives 1.
    return content->GetChild(((index % count) + count) % count);
}

std::string LanguageScroller::CellName(std::int32_t index) const {
    const engine::GameObject* cell = CellAt(index);
    return cell != nullptr ? cell->name() : std::string();
}

float LanguageScroller::ContentY() const {
    const engine::GameObject* content = Content();
    return content != nullptr ? content->rect().position.y : 0;
}

void LanguageScroller::SetContentY(float y) {
    if (engine::GameObject* content = Content()) {
        // Also resets x and z, so the content moves along the vertical alone.
        content->rect().position = {0, y, 0};
    }
}

}  // namespace zintra
