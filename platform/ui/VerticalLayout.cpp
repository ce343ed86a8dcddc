/*
 * Measures the active children, optionally fits the object's own height to them, then places them
 * downwards from the top-left corner. Sizes are gathered before anything is written, because the
 * alignment needs the height of the whole stack.
 */
#include "platform/ui/VerticalLayout.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/RectGeometry.h"

namespace engine {
namespace {

// Shares of the free room before a child (across) or before the stack (along).
float AcrossShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return 0;
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return 0.5f;
        default:
            return 1;
    }
}

float AlongShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return 0;
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            return 0.5f;
        default:
            return 1;
    }
}

struct Entry {
    GameObject* child;
    Vec2 size;
};

}  // namespace

void VerticalLayout::Rebuild() {
    GameObject& self = gameObject();
    std::vector<Entry> entries;
    float stackHeight = 0;
    for (int i = 0; i < self.ChildCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (!child->activeSelf()) {
            continue;
        }
        const Vec2 size = PlacementOf(*child).size;
        // Spacing goes only between children: heights 20 and 30 with spacing 5 make 55.
        stackHeight += size.y + (entries.empty() ? 0 : spacing);
        entries.push_back({child, size});
    }
    if (fitHeight) {
        // The part of the height that the anchors stretch stays; the rest fits.
        const float stretched = PlacementOf(self).size.y - self.rect().size.y;
        // For a stack of 100, padding of 10 above and below and 30 stretched, the size becomes 90
        // and the placed height 120.
        self.rect().size.y = stackHeight + padding.top + padding.bottom - stretched;
    }
    // Measured after the fit, which may just have changed the height.
    const Vec2 room = PlacementOf(self).size;
    const float innerWidth = room.x - padding.left - padding.right;
    const float innerHeight = room.y - padding.top - padding.bottom;
    // With 100 inside and a stack of 60, middle starts 20 lower and lower 40. A taller stack makes
    // the free room negative, so these alignments overflow at the top.
    float top = padding.top + AlongShare(childAlignment) * (innerHeight - stackHeight);
    for (const auto& [child, size] : entries) {
        RectTransform& rect = child->rect();
        const float left = padding.left + AcrossShare(childAlignment) * (innerWidth - size.x);
        // Anchors in a single point no longer stretch the child, so its size has to be set to the
        // full measured size.
        rect.anchorMin = rect.anchorMax = {0, 1};
        rect.size = size;
        rect.position.x = left + rect.pivot.x * size.x;
        // Positions grow upwards from the top-left anchor, hence the minus: top 10, height 40 and
        // pivot 0.5 give -30.
        rect.position.y = -(top + (1 - rect.pivot.y) * size.y);
        top += size.y + spacing;
    }
}

}  // namespace engine
