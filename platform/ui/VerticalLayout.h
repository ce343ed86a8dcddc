#pragma once

#include "platform/Component.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Text.h"

namespace engine {

// Room kept free inside a layout's rectangle, in canvas units.
struct LayoutPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static void Describe(TypeDescription<LayoutPadding>& d) {
        d.Field("left", &LayoutPadding::left)
            .Field("right", &LayoutPadding::right)
            .Field("top", &LayoutPadding::top)
            .Field("bottom", &LayoutPadding::bottom);
    }
};

// Stacks the active children top to bottom in child order, `spacing` apart,
// inside the padding. The alignment places each child across (left, centre,
// right) and the whole stack along (upper, middle, lower) when it is shorter
// than the room. Children keep their sizes; their anchors become the top-left
// corner. With `fitHeight` the object's own height follows the stack.
//
// The stack is laid out when enabled and in every late pass, after logic has
// reordered or resized children in its ticks; Rebuild lays it out at once.
class VerticalLayout : public Component {
public:
    float spacing = 0;
    LayoutPadding padding;
    TextAlignment childAlignment = TextAlignment::UpperLeft;
    bool fitHeight = false;

    void Rebuild();

    static void Describe(TypeDescription<VerticalLayout>& d) {
        d.Field("spacing", &VerticalLayout::spacing)
            .Field("padding", &VerticalLayout::padding)
            .Field("childAlignment", &VerticalLayout::childAlignment)
            .Field("fitHeight", &VerticalLayout::fitHeight)
            .Operation("Rebuild", &VerticalLayout::Rebuild);
    }

protected:
    void OnEnable() override { Rebuild(); }
    void OnLatePass() override { Rebuild(); }
};

}  // namespace engine
