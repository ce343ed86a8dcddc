#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {

// A scrolled area: its content moves under the viewport by drag, with inertia
// and elastic edges. Logic may read and set the content position, the velocity
// and the normalized position, and enable or disable scrolling.
class ScrollView : public Component {
public:
    Handle<GameObject> content;
    Handle<GameObject> viewport;
    bool horizontal = false;
    bool vertical = true;

    static void Describe(TypeDescription<ScrollView>& d) {
        d.Field("content", &ScrollView::content)
            .Field("viewport", &ScrollView::viewport)
            .Field("horizontal", &ScrollView::horizontal)
            .Field("vertical", &ScrollView::vertical);
    }
};

}  // namespace engine
