#include "platform/ui/UiDriver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/ScreenMapping.h"

namespace engine {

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

bool UiDriver::Tap(std::string_view path) {
    const auto centre = CentreOf(path);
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
    const auto centre = CentreOf(path);
    if (!centre) {
        return false;
    }
    Press(*centre);
    for (int i = FramesFor(seconds); i > 0; --i) {
        stepFrame_();
    }
    Release(*centre);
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
    return std::max(1, static_cast<int>(std::lround(seconds / frameSeconds_)));
}

}  // namespace engine
