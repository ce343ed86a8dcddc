#pragma once

#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/reflection/EnumNames.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Bounds.h"

namespace engine {

// What happens at the content's edges: it may move anywhere, spring back
// after going past an edge, or stop at the edges.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

template <>
struct EnumTraits<ScrollMovement> {
    static constexpr std::array<std::pair<ScrollMovement, std::string_view>, 3> entries{{
        {ScrollMovement::Unrestricted, "Unrestricted"},
        {ScrollMovement::Elastic, "Elastic"},
        {ScrollMovement::Clamped, "Clamped"},
    }};
};

// A scrolled area: its content moves under the viewport by drag, with inertia
// and elastic edges, and by the mouse wheel. Logic may read and set the
// content position, the velocity and the normalized position, and enable or
// disable scrolling (a disabled scroll view neither follows a finger or the
// wheel nor glides).
//
// A wheel notch moves the content `wheelStep` canvas units, eased over a few
// frames; past an edge it goes no further than a finger's pull would and then
// springs back (or stops at the edge when clamped).
//
// Positions and velocities are those of the content's local position, in its
// parent's units. The scroll view moves in real time, so it glides on while
// the game is paused. Every change of the content position, whoever made it,
// raises the value-changed events once, in the late pass of the frame.
class ScrollView : public Component {
public:
    Handle<GameObject> content;
    Handle<GameObject> viewport;  // unset: this object
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds the content takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after a second
    float wheelStep = 320;            // canvas units per wheel notch
    std::vector<Binding> onValueChanged;
    // Code listeners, called after the bindings with the normalized position.
    Event<Vec2> valueChanged;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    // Ends a glide, a spring-back's speed and what is left of a wheel turn.
    void StopMovement() {
        velocity_ = {};
        wheelLeft_ = {};
    }
    bool IsDragging() const { return dragging_; }
    // The object whose rectangle shows the content.
    const GameObject* viewportObject() const {
        return viewport.IsSet() ? viewport.Get() : &gameObject();
    }

    // 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    // Event system side: a drag by a touch at canvas points.
    void BeginDrag(Vec2 canvasPoint);
    void Drag(Vec2 canvasPoint);
    void EndDrag() { dragging_ = false; }
    // Whether a wheel turn moves this scroll view: enabled, along one of its axes.
    bool TakesWheel(Vec2 notches) const;
    // Event system side: a wheel turn over the viewport. Ignored while a finger drags.
    void Wheel(Vec2 notches);

    // Moves the content so that a canvas point on it sits as near the
    // viewport's middle as the content's edges allow, and stops any movement.
    // Works while scrolling is disabled: it stands for scrolling done earlier.
    void BringToCentre(Vec2 canvasPoint);

    // Gliding, springing back or easing a wheel turn needs every frame; a
    // drag follows input.
    void PlanWake(WakePlan& plan) const override;

    static void Describe(TypeDescription<ScrollView>& d) {
        d.Field("content", &ScrollView::content)
            .Field("viewport", &ScrollView::viewport)
            .Field("horizontal", &ScrollView::horizontal)
            .Field("vertical", &ScrollView::vertical)
            .Field("movementType", &ScrollView::movementType)
            .Field("elasticity", &ScrollView::elasticity)
            .Field("inertia", &ScrollView::inertia)
            .Field("decelerationRate", &ScrollView::decelerationRate)
            .Field("wheelStep", &ScrollView::wheelStep)
            .Field("onValueChanged", &ScrollView::onValueChanged)
            .Operation("StopMovement", &ScrollView::StopMovement);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Glides, springs back and reports changes after every per-frame tick, so
    // that it sees the moves logic made this frame.
    void OnLatePass() override;

private:
    // The viewport's and the content's boxes in the content's parent space.
    struct Layout {
        Bounds view;
        Bounds content;
    };
    struct Snapshot {
        Vec2 position;
        Vec2 viewSize;
        Vec2 contentSize;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    bool Measure(Layout& layout) const;
    bool ToContentSpace(Vec2 canvasPoint, Vec2& local) const;
    Vec2 OffsetToFit(const Layout& layout, Vec2 delta) const;
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    Vec2 WheelDistance(Vec2 notches) const;
    Vec2 LimitPastEdges(const Layout& layout, Vec2 delta) const;
    void Glide(const Layout& layout, float deltaTime);
    void EaseWheel(float deltaTime);
    void ReportChange(const Layout& layout);
    bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }

    Vec2 velocity_;
    Vec2 wheelLeft_;  // distance the wheel has still to move the content
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Snapshot reported_;
};

}  // namespace engine
