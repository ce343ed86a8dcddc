/*
 * Finds the topmost object at a canvas point by walking the active tree depth first, parents
 * before children and siblings in order. The test for what counts as a hit is passed in, so
 * touches and the wheel share one walk. Masks cut off whole branches when the point lies outside
 * them.
 */
#include "platform/ui/Raycast.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Text.h"

namespace engine {

// One enabled image or text marked as a raycast target is enough. Whether the object is active is
// not asked here; the walk checks that.
bool CatchesTouches(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->enabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(component.get());
            image != nullptr && image->raycastTarget) {
            return true;
        }
        if (const auto* text = dynamic_cast<const Text*>(component.get());
            text != nullptr && text->raycastTarget) {
            return true;
        }
    }
    return false;
}

namespace {

bool HasEnabledMask(const GameObject& object) {
    const Mask* mask = object.GetComponent<Mask>();
    return mask != nullptr && mask->enabled();
}

using Catches = std::function<bool(const GameObject&)>;

// Later hits replace earlier ones, so the last one found is the one on top.
void Visit(GameObject& object, Vec2 point, const Catches& catcher, GameObject*& topmost) {
    const bool catches = catcher(object);
    const bool masks = HasEnabledMask(object);
    // The placement is worked out only for objects where it can matter.
    if (catches || masks) {
        const bool inside = PlacementOf(object).ContainsCanvasPoint(point);
        // Outside a mask, descendants are clipped away and cannot be hit. Without a mask the walk
        // goes on, as a child may lie outside its parent's rectangle.
        if (masks && !inside) {
            return;
        }
        if (catches && inside) {
            topmost = &object;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->activeInHierarchy()) {
            Visit(*child, point, catcher, topmost);
        }
    }
}

}  // namespace

GameObject* TopmostCatcherAt(const GameObject& root, Vec2 canvasPoint) {
    return TopmostAt(root, canvasPoint, CatchesTouches);
}

GameObject* TopmostAt(const GameObject& root, Vec2 canvasPoint, const Catches& catches) {
    GameObject* topmost = nullptr;
    // The root itself is not tested, and the result stays null when nothing is hit.
    for (int i = 0; i < root.ChildCount(); ++i) {
        GameObject* child = root.GetChild(i);
        if (child->activeInHierarchy()) {
            Visit(*child, canvasPoint, catches, topmost);
        }
    }
    return topmost;
}

}  // namespace engine
