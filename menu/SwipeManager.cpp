/*
 * Drives the swipe panel from the detector's flags and runs the closing animations as sequences.
 * OnFrame turns a gesture into swipeDetected or a close; swipeDetected without visiblePanel slides
 * the panel in, and both flags fall only after the slide out has ended. Cancel closes the window
 * above the selected control. Quit claims the shutdown, removes the ads, and lets QuitZintra
 * animate both panels out before it posts and stores the play time and leaves.
 */
#include "menu/SwipeManager.h"

#include "ads/AdManager.h"
#include "challenge/SelectedButton.h"
#include "core/PanelControl.h"
#include "core/Quitting.h"
#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "menu/SwipeDetector.h"
#include "net/WebManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/ScrollView.h"

namespace zintra {
namespace {

using engine::Handle;
using engine::Log;

bool IsAdults() {
    return ZintraInfo::instance != nullptr && ZintraInfo::instance->gameMode == "adults";
}

// Without a live detector the answer is None, so the tick needs no null test of its own.
SwipeDirection LastGesture() {
    const SwipeDetector* detector = SwipeDetector::instance.Get();
    return detector != nullptr ? detector->Direction : SwipeDirection::None;
}

// The window whose cancel control sits three levels below it.
engine::GameObject* WindowAbove(engine::GameObject* control) {
    engine::GameObject* window = control;
    // The walk stops at a missing parent, so a control with fewer than three ancestors gives null,
    // as does a null control.
    for (int level = 0; level < 3 && window != nullptr; ++level) {
        window = window->parent();
    }
    return window;
}

}  // namespace

void SwipeManager::OnCreate() {
    if (SwipeManager* live = instance.Get(); live != nullptr && live != this) {
        engine::Engine::Current().Destroy(&gameObject());
        return;
    }
    instance = this;
    const engine::Engine& engine = engine::Engine::Current();
    mainPanel = engine.Find("Canvas/Panel Main");
    // A failed lookup is only logged: the manager stays registered, and SlidePanelIn skips a
    // scroll view that is not there.
    if (!mainPanel) {
        Log::Error("Panel Main not found in Hierarchy...");
    }
    scrollView = engine.Find("Canvas/Panel Main/Scroll View");
    if (!scrollView) {
        Log::Error("scrollerContent not found in Hierarchy...");
    }
}

void SwipeManager::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void SwipeManager::OnFrame() {
    // Only the registered manager reacts, so a duplicate that still gets a tick before it is gone
    // cannot move the panel.
    if (instance.Get() != this) {
        return;
    }
    const SwipeDirection gesture = LastGesture();
    // Compared as whole values, not bit by bit: a diagonal such as RightUp (6) neither opens nor
    // closes the panel.
    if (gesture == SwipeDirection::Right && IsAdults()) {
        swipeDetected = true;
    } else if (gesture == SwipeDirection::Left && visiblePanel) {
        CloseSwipePanel();
    }
    // swipeDetected stays set while the panel is in; visiblePanel keeps the slide from starting
    // again every frame.
    if (swipeDetected && !visiblePanel) {
        SlidePanelIn();
    }
}

void SwipeManager::SlidePanelIn() {
    // The map would otherwise glide on under the panel.
    if (engine::GameObject* view = scrollView.Get()) {
        if (auto* scrolling = view->GetComponent<engine::ScrollView>()) {
            scrolling->SetVelocity({0, 0});
        }
    }
    PlayObjectClip(Handle<engine::GameObject>(&gameObject()), "SlidePanelIn");
    visiblePanel = true;
}

void SwipeManager::CloseSwipePanel() {
    PlayObjectClip(Handle<engine::GameObject>(&gameObject()), "SlidePanelOut");
    StartSequence(SwipeOut());
}

engine::Sequence SwipeManager::SwipeOut() {
    const Handle<engine::GameObject> panel(&gameObject());
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[panel] { return IsObjectAnimating(panel); }};
    // Both flags fall in one step. With visiblePanel cleared alone, the next tick would find
    // swipeDetected still set and slide the panel back in. This also drops a right swipe made
    // during the slide out.
    visiblePanel = false;
    swipeDetected = false;
}

void SwipeManager::Cancel() {
    engine::GameObject* window = WindowAbove(SelectedObject());
    if (window == nullptr) {
        Log::Error("Cancel: no selected control three levels below a window, nothing closed");
        return;
    }
    StartSequence(CancelQuit(window));
}

engine::Sequence SwipeManager::CancelQuit(engine::GameObject* window) {
    // Held by handle across the wait, because the raw pointer would dangle if the window were
    // destroyed meanwhile.
    const Handle<engine::GameObject> closing(window);
    PlayObjectClip(closing, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[closing] { return IsObjectAnimating(closing); }};
    // Deactivated only after the clip has ended, or the window would vanish before its closing
    // animation was seen.
    SetObjectActive(closing, false);
}

void SwipeManager::Quit() {
    // Claimed before anything else, so a second press cannot start another sequence and post the
    // play time twice.
    if (!quitting::Begin()) {
        Log::Debug("Quit pressed again while quitting: ignored");
        return;
    }
    if (AdManager::instance != nullptr) {
        AdManager::instance->RemoveAds();
    }
    StartSequence(QuitZintra());
}

engine::Sequence SwipeManager::QuitZintra() {
    const Handle<engine::GameObject> panel(&gameObject());
    PlayObjectClip(panel, "SlidePanelOut");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[panel] { return IsObjectAnimating(panel); }};
    visiblePanel = false;
    swipeDetected = false;
    const Handle<engine::GameObject> main = mainPanel;
    PlayObjectClip(main, "ClosePanel");
    // clang-tidy 16 takes the closure's copy constructor for a coroutine parameter.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::WaitWhile{[main] { return IsObjectAnimating(main); }};
    // The post runs on the statistics client's own object and is not waited for.
    if (WebManager::instance != nullptr) {
        WebManager::instance->AddInteger("_Stats", "totalPlayTime", Welkap::sessionTime,
                                         Welkap::device);
    }
    // Has to come before LeaveApp, which ends the run.
    quitting::StorePlayTime();
    Log::Debug("Application.Quit");
    quitting::LeaveApp();
}

}  // namespace zintra
