/*
 * Restores the scroll position of the map content each time it is enabled and turns scrolling on
 * after a delay. The map is laid out first, then the content is placed, and a sequence waits for
 * the panel above before it enables the scroll view. Scroll view and panel are found by counting
 * parents, so the nesting of the scene objects must stay as it is.
 */
#include "challenge/RememberPosition.h"

#include "challenge/HandleMaps.h"
#include "core/PanelControl.h"
#include "core/ZintraInfo.h"
#include "platform/Log.h"

namespace zintra {
namespace {

constexpr double kSettleSeconds = 0.2;
constexpr int kScrollViewLevels = 2;
constexpr int kMainPanelLevels = 3;

// One level is the parent, two the grandparent; the result is null when the chain ends earlier.
engine::GameObject* Ancestor(const engine::GameObject& object, int levels) {
    engine::GameObject* found = object.parent();
    for (int i = 1; i < levels && found != nullptr; ++i) {
        found = found->parent();
    }
    return found;
}

}  // namespace

void RememberPosition::OnCreate() {
    if (engine::ScrollView* scroll = FindScrollView()) {
        scroll->SetVelocity({0, 0});
    }
}

void RememberPosition::OnEnable() {
    FetchPosition();
}

void RememberPosition::FetchPosition() {
    HandleMaps* maps = HandleMaps::Instance();
    if (maps != nullptr) {
        maps->ActivateLevels();
    } else {
        engine::Log::Error("RememberPosition: no map builder to lay the map out");
    }
    // Without a player record the content stays where it is. With one, the map builder supplies
    // the position if it exists, otherwise the saved value is used directly.
    if (ZintraInfo::instance != nullptr) {
        const float position =
            maps != nullptr ? maps->CheckedScrollPosition() : ZintraInfo::instance->scrollPosition;
        engine::RectTransform& content = gameObject().rect();
        content.position = {content.position.x, position, 0};
    }
    // Started even if the map builder or the player record is missing, so scrolling still gets
    // switched on.
    StartSequence(EnableScrollRect());
}

engine::Sequence RememberPosition::EnableScrollRect() {
    co_await engine::WaitWhile{[panel = engine::Handle<engine::GameObject>(FindMainPanel())] {
        return IsObjectAnimating(panel);
    }};
    co_await engine::WaitSeconds{kSettleSeconds};
    // Looked up again after the waits, so no raw pointer is held across them.
    if (engine::ScrollView* scroll = FindScrollView()) {
        scroll->SetEnabled(true);
    } else {
        engine::Log::Error("RememberPosition: " + gameObject().name() +
                           " lies in no scroll view to switch on");
    }
}

engine::ScrollView* RememberPosition::FindScrollView() const {
    engine::GameObject* view = Ancestor(gameObject(), kScrollViewLevels);
    return view != nullptr ? view->GetComponent<engine::ScrollView>() : nullptr;
}

engine::GameObject* RememberPosition::FindMainPanel() const {
    return Ancestor(gameObject(), kMainPanelLevels);
}

}  // namespace zintra
