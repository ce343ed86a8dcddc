#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/ui/RectGeometry.h"

namespace engine {
namespace {

// Offsets this small are rounding left over from the placement maps; chasing
// them would move the content, and report it, every frame.
constexpr float kEdgeTolerance = 1e-3f;

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
Vec2 Plus(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
Vec2 Minus(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}

// Past an edge a finger moves the content less the further it pulls, never
// more than one view size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    const float pulled = 1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1);
    return std::copysign(pulled * viewSize, overStretch);
}

// A critically damped spring towards the target that arrives in about
// `smoothTime` seconds without overshooting it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// Closer than this to where it is going, the content is there: the rest
// would not show.
constexpr float kRestingDistance = 0.5f;

// A wheel turn eases out: what is left of it shrinks to a third every 0.05 s,
// smooth yet over within a third of a second.
constexpr float kWheelEaseSeconds = 0.05f;

// No wheel turns further between two frames; a larger count is bad input and
// moves the content as far as this.
constexpr float kMostNotchesAFrame = 100;

// Below a unit a second the content has come to rest.
float StopWhenSlow(float speed) {
    return std::abs(speed) < 1 ? 0 : speed;
}

Affine ParentToCanvas(const GameObject& object) {
    const GameObject* parent = object.parent();
    if (parent == nullptr || parent->parent() == nullptr) {
        return {};
    }
    return PlacementOf(*parent).toCanvas;
}

// Content smaller than the view counts as view-sized, grown around its pivot:
// it then rests where its pivot puts it instead of bouncing between edges.
void FillView(Bounds& content, const Bounds& view, Vec2 pivot) {
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Axis(view.Size(), axis) - Axis(content.Size(), axis);
        if (excess <= 0) {
            continue;
        }
        const float centre = Axis(content.Centre(), axis) - excess * (Axis(pivot, axis) - 0.5f);
        const float half = Axis(view.Size(), axis) / 2;
        Axis(content.min, axis) = centre - half;
        Axis(content.max, axis) = centre + half;
    }
}

}  // namespace

bool ScrollView::Measure(Layout& layout) const {
    const GameObject* moved = content.Get();
    const GameObject* view = viewportObject();
    if (moved == nullptr || view == nullptr) {
        return false;
    }
    Affine canvasToSpace;
    if (!ParentToCanvas(*moved).Invert(canvasToSpace)) {
        return false;
    }
    layout.view = BoundsOf(*view, canvasToSpace);
    layout.content = BoundsOf(*moved, canvasToSpace);
    FillView(layout.content, layout.view, moved->rect().pivot);
    return true;
}

bool ScrollView::ToContentSpace(Vec2 canvasPoint, Vec2& local) const {
    const GameObject* moved = content.Get();
    Affine canvasToSpace;
    if (moved == nullptr || !ParentToCanvas(*moved).Invert(canvasToSpace)) {
        return false;
    }
    local = canvasToSpace.Apply(canvasPoint);
    return true;
}

Vec2 ScrollView::OffsetToFit(const Layout& layout, Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) {
        return offset;
    }
    const Vec2 min = Plus(layout.content.min, delta);
    const Vec2 max = Plus(layout.content.max, delta);
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisEnabled(axis)) {
            continue;
        }
        float& fit = Axis(offset, axis);
        if (Axis(max, axis) < Axis(layout.view.max, axis)) {
            fit = Axis(layout.view.max, axis) - Axis(max, axis);
        } else if (Axis(min, axis) > Axis(layout.view.min, axis)) {
            fit = Axis(layout.view.min, axis) - Axis(min, axis);
        }
        if (std::abs(fit) < kEdgeTolerance) {
            fit = 0;
        }
    }
    return offset;
}

// A move that would end past an edge ends where a finger pulling that far
// would hold the content, or at the edge when clamped.
Vec2 ScrollView::LimitPastEdges(const Layout& layout, Vec2 delta) const {
    const Vec2 offset = OffsetToFit(layout, delta);
    if (movementType != ScrollMovement::Elastic) {
        return Plus(delta, offset);
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float over = Axis(offset, axis);
        if (over != 0) {
            Axis(delta, axis) += over - RubberDelta(over, Axis(layout.view.Size(), axis));
        }
    }
    return delta;
}

Vec2 ScrollView::ContentPosition() const {
    const GameObject* moved = content.Get();
    return moved == nullptr ? Vec2{} : Vec2{moved->rect().position.x, moved->rect().position.y};
}

void ScrollView::SetContentPosition(Vec2 position) {
    if (GameObject* moved = content.Get()) {
        moved->rect().position.x = position.x;
        moved->rect().position.y = position.y;
    }
}

Vec2 ScrollView::normalizedPosition() const {
    Layout layout;
    Vec2 normalized;
    if (!Measure(layout)) {
        return normalized;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = Axis(layout.view.min, axis);
        const float contentMin = Axis(layout.content.min, axis);
        const float hidden = Axis(layout.content.Size(), axis) - Axis(layout.view.Size(), axis);
        Axis(normalized, axis) =
            hidden > 0 ? (viewMin - contentMin) / hidden : (viewMin > contentMin ? 1.0f : 0.0f);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
    Layout layout;
    if (!Measure(layout)) {
        return;
    }
    Vec2 position = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisEnabled(axis)) {
            continue;
        }
        const float hidden = Axis(layout.content.Size(), axis) - Axis(layout.view.Size(), axis);
        const float wantedMin = Axis(layout.view.min, axis) - Axis(normalized, axis) * hidden;
        const float delta = wantedMin - Axis(layout.content.min, axis);
        if (std::abs(delta) > 0.01f) {
            Axis(position, axis) += delta;
            Axis(velocity_, axis) = 0;
            Axis(wheelLeft_, axis) = 0;
        }
    }
    SetContentPosition(position);
}

void ScrollView::BeginDrag(Vec2 canvasPoint) {
    Vec2 local;
    if (!IsActiveAndEnabled() || !ToContentSpace(canvasPoint, local)) {
        return;
    }
    pointerStart_ = local;
    contentStart_ = ContentPosition();
    StopMovement();
    dragging_ = true;
}

void ScrollView::Drag(Vec2 canvasPoint) {
    Layout layout;
    Vec2 local;
    if (!dragging_ || !IsActiveAndEnabled() || !Measure(layout) ||
        !ToContentSpace(canvasPoint, local)) {
        return;
    }
    const Vec2 current = ContentPosition();
    const Vec2 pulled = Plus(contentStart_, Minus(local, pointerStart_));
    const Vec2 wanted{horizontal ? pulled.x : current.x, vertical ? pulled.y : current.y};
    SetContentPosition(Plus(current, LimitPastEdges(layout, Minus(wanted, current))));
}

bool ScrollView::TakesWheel(Vec2 notches) const {
    return IsActiveAndEnabled() && ((horizontal && notches.x != 0) || (vertical && notches.y != 0));
}

// Turning away from the user shows what lies above: the content moves down.
Vec2 ScrollView::WheelDistance(Vec2 notches) const {
    const GameObject* moved = content.Get();
    if (moved == nullptr) {
        return {};
    }
    // Canvas units along each of the content's own axes, whatever the scale above it.
    const Affine toCanvas = ParentToCanvas(*moved);
    const float canvasPerUnitX = std::hypot(toCanvas.a, toCanvas.b);
    const float canvasPerUnitY = std::hypot(toCanvas.c, toCanvas.d);
    if (canvasPerUnitX <= 0 || canvasPerUnitY <= 0) {
        return {};
    }
    const auto turned = [](float count) {
        return std::clamp(count, -kMostNotchesAFrame, kMostNotchesAFrame);
    };
    return {horizontal ? -turned(notches.x) * wheelStep / canvasPerUnitX : 0,
            vertical ? -turned(notches.y) * wheelStep / canvasPerUnitY : 0};
}

void ScrollView::Wheel(Vec2 notches) {
    Layout layout;
    if (!IsActiveAndEnabled() || dragging_ || !Measure(layout)) {
        return;
    }
    velocity_ = {};  // the wheel takes over from a glide, as a finger would
    wheelLeft_ = LimitPastEdges(layout, Plus(wheelLeft_, WheelDistance(notches)));
}

void ScrollView::BringToCentre(Vec2 canvasPoint) {
    Layout layout;
    Vec2 local;
    if (!Measure(layout) || !ToContentSpace(canvasPoint, local)) {
        return;
    }
    Vec2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (AxisEnabled(axis)) {
            Axis(delta, axis) = Axis(layout.view.Centre(), axis) - Axis(local, axis);
        }
    }
    delta = Plus(delta, OffsetToFit(layout, delta));
    SetContentPosition(Plus(ContentPosition(), delta));
    StopMovement();
}

void ScrollView::OnEnable() {
    Layout layout;
    if (Measure(layout)) {
        reported_ = {ContentPosition(), layout.view.Size(), layout.content.Size()};
    }
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::PlanWake(WakePlan& plan) const {
    Layout layout;
    if (dragging_ || !Measure(layout)) {
        return;
    }
    if (velocity_ != Vec2{} || wheelLeft_ != Vec2{} || OffsetToFit(layout, {}) != Vec2{}) {
        plan.EveryFrame();
    }
}

void ScrollView::OnLatePass() {
    Layout layout;
    if (!Measure(layout)) {
        return;
    }
    const float deltaTime = Time::RealDeltaTime();
    if (deltaTime > 0 && !dragging_ && wheelLeft_ != Vec2{}) {
        EaseWheel(deltaTime);  // springing back waits until the wheel's move is done
    } else if (deltaTime > 0 && !dragging_) {
        Glide(layout, deltaTime);
    } else if (deltaTime > 0 && inertia) {
        // The finger's speed, smoothed over a few frames, becomes the glide.
        const Vec2 moved = Minus(ContentPosition(), reported_.position);
        const float blend = std::min(1.0f, deltaTime * 10);
        velocity_ = {velocity_.x + (moved.x / deltaTime - velocity_.x) * blend,
                     velocity_.y + (moved.y / deltaTime - velocity_.y) * blend};
    }
    ReportChange(layout);
}

void ScrollView::Glide(const Layout& layout, float deltaTime) {
    const Vec2 offset = OffsetToFit(layout, {});
    if (offset == Vec2{} && velocity_ == Vec2{}) {
        return;
    }
    const Vec2 start = ContentPosition();
    Vec2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Axis(velocity_, axis);
        float& place = Axis(position, axis);
        const float over = Axis(offset, axis);
        if (!AxisEnabled(axis)) {
            speed = 0;
            continue;
        }
        if (movementType == ScrollMovement::Elastic && over != 0) {
            const float edge = place + over;
            place = SmoothDamp(place, edge, speed, elasticity, deltaTime);
            speed = StopWhenSlow(speed);
            // Once slow, the spring creeps the last fraction of a unit for
            // seconds of frames that show nothing.
            if (std::abs(edge - place) < kRestingDistance) {
                place = edge;
                speed = 0;
            }
        } else if (inertia) {
            speed = StopWhenSlow(speed * std::pow(decelerationRate, deltaTime));
            place += speed * deltaTime;
        } else {
            speed = 0;
        }
    }
    if (movementType == ScrollMovement::Clamped) {
        position = Plus(position, OffsetToFit(layout, Minus(position, start)));
    }
    SetContentPosition(position);
}

void ScrollView::EaseWheel(float deltaTime) {
    const float share = 1 - std::exp(-deltaTime / kWheelEaseSeconds);
    Vec2 move{wheelLeft_.x * share, wheelLeft_.y * share};
    const Vec2 rest = Minus(wheelLeft_, move);
    if (std::hypot(rest.x, rest.y) < kRestingDistance) {
        move = wheelLeft_;
    }
    wheelLeft_ = Minus(wheelLeft_, move);
    SetContentPosition(Plus(ContentPosition(), move));
}

// The snapshot is taken before the listeners run, so that a listener's own
// move is reported in the next frame rather than lost or repeated now.
void ScrollView::ReportChange(const Layout& layout) {
    const Snapshot now{ContentPosition(), layout.view.Size(), layout.content.Size()};
    if (now == reported_) {
        return;
    }
    reported_ = now;
    InvokeBindings(onValueChanged);
    valueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
