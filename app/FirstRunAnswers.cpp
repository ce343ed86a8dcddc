/*
 * Answers the first-run windows for a bot by tapping their real controls. The caller repeats Step,
 * which taps at most one control per call and returns true while a window is still open, even when
 * nothing could be tapped yet. After a tap, pause_ holds back further taps for a number of calls
 * so the game can react.
 */
#include "app/FirstRunAnswers.h"

#include "app/BotControls.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace zintra {
namespace {

constexpr const char* kLanguageWindow = "Canvas/Language Container";
constexpr const char* kLanguageOK = "Canvas/Language Container/Panel/OK";
constexpr const char* kHelpWindow = "Canvas/Help Container";
constexpr const char* kHelpNext = "Canvas/Help Container/Panel/Next";
constexpr const char* kHelpClose = "Canvas/Help Container/Panel/Close";
constexpr const char* kRegionNotice = "Canvas/EEA Container";
constexpr const char* kRegionNoticeClose = "Canvas/EEA Container/Panel/Close";
constexpr const char* kConsentWindow = "Canvas/Consent Container";
constexpr const char* kConsentAll = "Canvas/Consent Container/Panel/ToggleAll";
constexpr const char* kConsentAccept = "Canvas/Consent Container/Panel/Accept";

}  // namespace

FirstRunAnswers::FirstRunAnswers(engine::Engine& engine, engine::UiDriver& driver)
    : engine_(engine), driver_(driver) {}

// The windows open one after another; the later one answers first, since its
// predecessor can still be closing under it.
bool FirstRunAnswers::Step() {
    // With pause_ at 2, the next two calls only count down and report open windows; the third may
    // tap again.
    if (pause_ > 0) {
        --pause_;
        return AnyWindowOpen();
    }
    return AnswerConsent() || AnswerRegionNotice() || AnswerHelp() || AnswerLanguage();
}

bool FirstRunAnswers::AnyWindowOpen() const {
    for (const char* window : {kConsentWindow, kRegionNotice, kHelpWindow, kLanguageWindow}) {
        if (engine_.Find(window) != nullptr) {
            return true;
        }
    }
    return false;
}

bool FirstRunAnswers::AnswerConsent() {
    if (engine_.Find(kConsentWindow) == nullptr) {
        return false;
    }
    const engine::GameObject* all = engine_.Find(kConsentAll);
    const auto* toggle = all != nullptr ? all->GetComponent<engine::Toggle>() : nullptr;
    // The master switch comes first, because the consent button declines until the obligations are
    // on. While it is off, this waits for it to settle instead of going on to the button.
    if (toggle != nullptr && !toggle->isOn) {
        if (IsSwitchable(all) && !IsAnimating(engine_.Find(kConsentWindow))) {
            TapAndPause(kConsentAll);
        }
        return true;
    }
    TapWhenSettled(kConsentWindow, kConsentAccept);
    return true;
}

bool FirstRunAnswers::AnswerRegionNotice() {
    if (engine_.Find(kRegionNotice) == nullptr) {
        return false;
    }
    TapWhenSettled(kRegionNotice, kRegionNoticeClose);
    return true;
}

bool FirstRunAnswers::AnswerHelp() {
    if (engine_.Find(kHelpWindow) == nullptr) {
        return false;
    }
    // Until Close takes taps, Next is tapped, so repeated calls page through the help to its end.
    TapWhenSettled(kHelpWindow, IsTappable(engine_.Find(kHelpClose)) ? kHelpClose : kHelpNext);
    return true;
}

bool FirstRunAnswers::AnswerLanguage() {
    if (engine_.Find(kLanguageWindow) == nullptr) {
        return false;
    }
    TapWhenSettled(kLanguageWindow, kLanguageOK);
    return true;
}

void FirstRunAnswers::TapWhenSettled(const char* window, const char* control) {
    // A missing control isn't tappable, so nothing happens and pause_ stays 0; the next Step
    // simply tries again.
    if (IsTappable(engine_.Find(control)) && !IsAnimating(engine_.Find(window))) {
        TapAndPause(control);
    }
}

void FirstRunAnswers::TapAndPause(const char* control) {
    driver_.Tap(control);
    pause_ = kFramesBetweenAnswers;
}

}  // namespace zintra
