/*
 * Runs the help window as a book of pages, where one index selects the header, text and image to
 * show. OnEnable resets the book to its first page; NextHint and PreviousHint swap pages, keep the
 * arrow buttons in step with the ends and have HandleBottomButtons light the button that fits the
 * page. Reaching the last page reveals the close button and stores "_Tutorial" as "OK", which ends
 * the first run. Close then animates the window out and may open the consent window.
 */
#include "menu/ZintraHints.h"

#include <array>
#include <string>
#include <string_view>

#include "core/PanelControl.h"
#include "core/Welkap.h"
#include "net/WebManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Image.h"

namespace zintra {
namespace {

using engine::Handle;
using engine::Log;

constexpr engine::Color32 kUsable{255, 255, 255, 255};
constexpr engine::Color32 kDisabled{64, 64, 64, 255};
constexpr std::size_t kWelcomeButton = 0;
constexpr std::size_t kSettingsButton = 1;
constexpr std::size_t kLanguageButton = 4;

// Ties a word in a header object's name to an index into buttonList, so renaming a header or
// reordering the list changes which button lights up.
struct PageKeyword {
    std::string_view keyword;
    std::size_t button;
};

// Tested in this order; the first keyword in the header's name decides.
constexpr std::array<PageKeyword, 6> kKeywords{{
    {"Settings", kSettingsButton},
    {"Reset", 2},
    {"Account", 3},
    {"Language", kLanguageButton},
    {"Info", 5},
    {"Exit", 7},
}};

engine::SettingsStore& Settings() {
    return engine::Engine::Current().settings();
}

void SetInteractable(const Handle<engine::Button>& button, bool interactable) {
    if (engine::Button* alive = button.Get()) {
        alive->SetInteractable(interactable);
    }
}

bool IsInteractable(const Handle<engine::Button>& button) {
    const engine::Button* alive = button.Get();
    return alive != nullptr && alive->interactable;
}

void SetButtonObjectActive(const Handle<engine::Button>& button, bool active) {
    if (engine::Button* alive = button.Get()) {
        alive->gameObject().SetActive(active);
    }
}

template <class T>
void SetEntryActive(const std::vector<Handle<T>>& list, int index, bool active) {
    // The page lists may differ in length, so an index past the end of one is skipped while the
    // others still switch.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return;
    }
    if (T* alive = list[static_cast<std::size_t>(index)].Get()) {
        // A list of game objects is switched directly; for a list of components it is the object
        // carrying each one that is switched.
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            alive->SetActive(active);
        } else {
            alive->gameObject().SetActive(active);
        }
    }
}

template <class T>
void DeactivateAll(const std::vector<Handle<T>>& list) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        SetEntryActive(list, i, false);
    }
}

template <class T>
bool HasEntry(const std::vector<Handle<T>>& list, int index) {
    // Only the upper bound is tested, so the index must not be negative; the page loop and
    // hintIndex both start at 0.
    return index < static_cast<int>(list.size()) &&
           list[static_cast<std::size_t>(index)].Get() != nullptr;
}

}  // namespace

void ZintraHints::OnEnable() {
    ReportMissingParts();
    hintIndex = 0;
    SetInteractable(buttonLeft, false);
    SetInteractable(buttonRight, true);
    // Clears before page 0 is shown, since a page left active from the last opening would
    // otherwise stay visible beside it. It also resets tutorialStarted, so the welcome button does
    // not play on opening.
    ClearAll();
    ShowPage(0, true);
    if (!headers.empty()) {
        SetLabelText(headers.front(),
                     "Zintra Version " + Settings().GetString("_ZintraVersionString"));
    }
    // During the first run the close button stays hidden until ReachLastPage brings it back, so
    // the player has to page through to the end.
    if (Settings().GetString("_Tutorial") != "OK") {
        SetButtonObjectActive(buttonClose, false);
    }
    // A book of one page ends on its first: without this the first run could
    // never close the window.
    if (PageCount() < 2) {
        ReachLastPage();
    }
    HandleBottomButtons();
}

void ZintraHints::ReportMissingParts() const {
    if (PageCount() < 2) {
        Log::Error("Help window: " + std::to_string(PageCount()) +
                   " pages, at least two expected; its first page closes it");
    }
    // Missing entries are only reported: showing and hiding pages skips them, so the book can
    // still be paged.
    for (int page = 0; page < PageCount(); ++page) {
        if (!HasEntry(hints, page)) {
            Log::Error("Help page " + std::to_string(page) + " has no text");
        }
        if (!HasEntry(images, page)) {
            Log::Error("Help page " + std::to_string(page) + " has no image");
        }
    }
}

void ZintraHints::ShowPage(int page, bool shown) {
    SetEntryActive(headers, page, shown);
    SetEntryActive(hints, page, shown);
    SetEntryActive(images, page, shown);
}

void ZintraHints::NextHint() {
    if (hintIndex >= PageCount() - 1) {
        return;
    }
    if (!IsInteractable(buttonLeft)) {
        SetInteractable(buttonLeft, true);
    }
    // The old page is hidden before the index moves, because ShowPage knows a page only by its
    // index.
    ShowPage(hintIndex, false);
    ++hintIndex;
    ShowPage(hintIndex, true);
    // With three pages, the step from index 1 to 2 meets 2 >= 2 and ends the book.
    if (hintIndex >= PageCount() - 1) {
        ReachLastPage();
    }
    HandleBottomButtons();
}

void ZintraHints::ReachLastPage() {
    SetInteractable(buttonRight, false);
    SetButtonObjectActive(buttonClose, true);
    // Stored on reaching the page, not on closing, so the first run counts as done even if the app
    // ends with the window open.
    Settings().SetString("_Tutorial", "OK");
}

void ZintraHints::PreviousHint() {
    if (hintIndex <= 0) {
        return;
    }
    // Leaving the last page makes the right arrow usable again; the close button stays visible
    // once revealed.
    if (!IsInteractable(buttonRight)) {
        SetInteractable(buttonRight, true);
    }
    ShowPage(hintIndex, false);
    --hintIndex;
    ShowPage(hintIndex, true);
    if (hintIndex <= 0) {
        SetInteractable(buttonLeft, false);
    }
    HandleBottomButtons();
}

void ZintraHints::ClearAll() {
    ClearHeaders();
    ClearHints();
    ClearImages();
    tutorialStarted = false;
}

void ZintraHints::ClearHeaders() {
    DeactivateAll(headers);
}

void ZintraHints::ClearHints() {
    DeactivateAll(hints);
}

void ZintraHints::ClearImages() {
    DeactivateAll(images);
}

void ZintraHints::HideAllButtons() {
    for (const auto& button : buttonList) {
        SetInteractable(button, false);
    }
    TintFlag(false);
}

void ZintraHints::HandleBottomButtons() {
    // Starting from all disabled leaves at most one bottom button lit, and none when the page has
    // no header or its name holds no known word.
    HideAllButtons();
    if (!HasEntry(headers, hintIndex)) {
        return;
    }
    const std::string& name = headers[static_cast<std::size_t>(hintIndex)]->gameObject().name();
    if (name.find("Welcome") != std::string::npos) {
        // Only a return to the welcome page plays its button, not the opening.
        LightBottomButton(kWelcomeButton, tutorialStarted);
        tutorialStarted = true;
        return;
    }
    for (const auto& [keyword, button] : kKeywords) {
        // A header named "Header Language", for example, passes the first three keywords, matches
        // the fourth and lights button 4 with its flag.
        if (name.find(keyword) != std::string::npos) {
            LightBottomButton(button, true);
            if (button == kLanguageButton) {
                TintFlag(true);
            }
            return;
        }
    }
}

void ZintraHints::LightBottomButton(std::size_t index, bool animate) {
    // A list shorter than the keyword table expects leaves the page without a lit button instead
    // of reading past its end.
    if (index >= buttonList.size()) {
        return;
    }
    engine::Button* button = buttonList[index].Get();
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(true);
    if (animate) {
        PlayObjectClip(Handle<engine::GameObject>(&button->gameObject()), "ButtonPressed");
    }
}

void ZintraHints::TintFlag(bool usable) {
    if (kLanguageButton >= buttonList.size()) {
        return;
    }
    const engine::Button* button = buttonList[kLanguageButton].Get();
    if (button == nullptr || button->gameObject().ChildCount() == 0) {
        return;
    }
    // The flag is an image on the button's first child and gets its colour here: white when
    // usable, dark grey otherwise.
    if (auto* flag = button->gameObject().GetChild(0)->GetComponent<engine::Image>()) {
        flag->color = usable ? kUsable : kDisabled;
    }
}

void ZintraHints::CloseWindow() {
    StartSequence(Close());
}

engine::Sequence ZintraHints::Close() {
    // Holds the window for a quarter of a second before its closing clip starts.
    co_await engine::WaitSeconds{0.25};
    const Handle<engine::GameObject> window(&gameObject());
    PlayObjectClip(window, "ClosePanel");
    if (kSettingsButton < buttonList.size()) {
        SetInteractable(buttonList[kSettingsButton], false);
    }
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[window] { return IsObjectAnimating(window); }};
    // The consent window opens only after the closing clip, and only if isEEA is the text "true"
    // and the stored consent is anything else than "true".
    if (Welkap::isEEA == "true" && Settings().GetString("_PrivacyConsent") != "true") {
        SetObjectActive(windowEEA, true);
    }
    // Comes last, after the consent window has been shown; the next OnEnable starts the book over.
    gameObject().SetActive(false);
}

// This and the three requests below are passed on to the WebManager and do nothing while there is
// none.
void ZintraHints::VisitWelkap() {
    if (WebManager::instance != nullptr) {
        WebManager::instance->VisitWelkap();
    }
}

void ZintraHints::VisitPrivacy() {
    if (WebManager::instance != nullptr) {
        WebManager::instance->VisitPrivacy();
    }
}

void ZintraHints::VisitTerms() {
    if (WebManager::instance != nullptr) {
        WebManager::instance->VisitTerms();
    }
}

void ZintraHints::MailWelkap() {
    if (WebManager::instance != nullptr) {
        WebManager::instance->MailWelkap();
    }
}

}  // namespace zintra
