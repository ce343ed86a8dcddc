/*
 * Turns object paths and canvas points into pointer events on Input and runs frames between them.
 * A path becomes the centre of the object's canvas rectangle; for taps and holds the scroll view
 * around the object is moved first if that centre is hard to reach. Points stay in canvas units
 * until an event is sent, when the current screen mapping converts them to window pixels. All
 * presses share one touch id, so gestures cannot overlap.
 */
#include "platform/ui/UiDriver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/ScreenMapping.h"
#include "platform/ui/ScrollView.h"

namespace engine {
namespace {

// Within this share of the viewport's size from an edge, a touch may land on
// whatever borders the view rather than on the object.
constexpr float kEdgeShare = 0.1f;

// An object counts as within itself, so a scroll view's content object is found as well as what
// lies below it.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* above = &object; above != nullptr; above = above->parent()) {
        if (above == &ancestor) {
            return true;
        }
    }
    return false;
}

// The search starts at the parent, so a scroll view never holds itself. One whose content does not
// contain the object, such as for a scrollbar beside the content, is passed over and the search
// goes on outward.
ScrollView* InnermostScrollerHolding(const GameObject& object) {
    for (const GameObject* above = object.parent(); above != nullptr; above = above->parent()) {
        ScrollView* scroller = above->GetComponent<ScrollView>();
        const GameObject* moved = scroller != nullptr ? scroller->content.Get() : nullptr;
        if (moved != nullptr && IsWithin(object, *moved)) {
            return scroller;
        }
    }
    return nullptr;
}

// With edges at 0 and 200 the margin is 20, so points from 20 to 180 pass, both ends included.
bool WellInside(float point, float min, float max) {
    const float margin = (max - min) * kEdgeShare;
    return point >= min + margin && point <= max - margin;
}

// Along the axes it scrolls; across them scrolling would not help.
bool WellInView(const ScrollView& scroller, Vec2 canvasPoint) {
    const GameObject* view = scroller.viewportObject();
    // Without a viewport there is nothing to measure against, so the point counts as in view and
    // no scroll happens.
    if (view == nullptr) {
        return true;
    }
    const Bounds box = CanvasBoundsOf(*view);
    return (!scroller.horizontal || WellInside(canvasPoint.x, box.min.x, box.max.x)) &&
           (!scroller.vertical || WellInside(canvasPoint.y, box.min.y, box.max.y));
}

}  // namespace

UiDriver::UiDriver(Engine& engine, std::function<void()> stepFrame, double frameSeconds)
    : engine_(engine), stepFrame_(std::move(stepFrame)), frameSeconds_(frameSeconds) {}

std::optional<Vec2> UiDriver::CentreOf(std::string_view path) const {
    const GameObject* object = engine_.Find(path);
    if (object == nullptr) {
        Log::Error("UiDriver: no active object at " + std::string(path));
        return std::nullopt;
    }
    return CanvasBoundsOf(*object).Centre();
}

// The frame after the scroll may change the scene, so the object is found
// again by its path.
std::optional<Vec2> UiDriver::CentreInViewOf(std::string_view path) {
    const auto centre = CentreOf(path);
    if (!centre) {
        return centre;
    }
    // CentreOf has just found this path and no frame has run since, so the second lookup has an
    // object to return.
    ScrollView* scroller = InnermostScrollerHolding(*engine_.Find(path));
    if (scroller == nullptr || WellInView(*scroller, *centre)) {
        return centre;
    }
    scroller->BringToCentre(*centre);
    stepFrame_();
    return CentreOf(path);
}

bool UiDriver::Tap(std::string_view path) {
    const auto centre = CentreInViewOf(path);
    if (centre) {
        TouchAt(centre->x, centre->y);
    }
    return centre.has_value();
}

void UiDriver::TouchAt(float x, float y) {
    Press({x, y});
    stepFrame_();
    Release({x, y});
    stepFrame_();
}

void UiDriver::Swipe(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    // A frame passes with the finger resting at the start, so the press is handled before the
    // first move.
    stepFrame_();
    const int steps = FramesFor(seconds);
    for (int i = 1; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
        stepFrame_();
    }
    Release(to);
    stepFrame_();
}

bool UiDriver::Hold(std::string_view path, double seconds) {
    const auto centre = CentreInViewOf(path);
    if (!centre) {
        return false;
    }
    Press(*centre);
    for (int i = FramesFor(seconds); i > 0; --i) {
        stepFrame_();
    }
    // The finger lifts where it went down, even if the object moved during the hold.
    Release(*centre);
    stepFrame_();
    return true;
}

bool UiDriver::Wheel(std::string_view path, float notches) {
    const auto centre = CentreOf(path);
    if (!centre) {
        return false;
    }
    // The centre comes from CentreOf, so unlike a tap the wheel does not scroll the object into
    // view first.
    Input::TurnWheel({0, notches}, ScreenMapping::Current().ToWindow(*centre));
    stepFrame_();
    return true;
}

void UiDriver::Press(Vec2 canvasPoint) const {
    Input::PointerDown(kTouchId, ScreenMapping::Current().ToWindow(canvasPoint));
}

void UiDriver::MoveTo(Vec2 canvasPoint) const {
    Input::PointerMove(kTouchId, ScreenMapping::Current().ToWindow(canvasPoint));
}

void UiDriver::Release(Vec2 canvasPoint) const {
    Input::PointerUp(kTouchId, ScreenMapping::Current().ToWindow(canvasPoint));
}

int UiDriver::FramesFor(double seconds) const {
    if (frameSeconds_ <= 0) {
        return 1;
    }
    // Half a second at 1/60 gives 30 frames. The minimum of one keeps Swipe from dividing by zero
    // and gives even an instant swipe one move, with a share of 1.
    return std::max(1, static_cast<int>(std::lround(seconds / frameSeconds_)));
}

}  // namespace engine
