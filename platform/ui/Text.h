/*
 * Holds the data of a text label and describes it for reflection: the string, its look and whether
 * it catches touches. There is no drawing or layout code here.
 */
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/reflection/EnumNames.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumTraits<TextAlignment> {
    // The array size is written out, so a new alignment needs both a pair here and a larger count;
    // a count without its pair would leave an entry with an empty name.
    static constexpr std::array<std::pair<TextAlignment, std::string_view>, 9> entries{{
        {TextAlignment::UpperLeft, "UpperLeft"},
        {TextAlignment::UpperCenter, "UpperCenter"},
        {TextAlignment::UpperRight, "UpperRight"},
        {TextAlignment::MiddleLeft, "MiddleLeft"},
        {TextAlignment::MiddleCenter, "MiddleCenter"},
        {TextAlignment::MiddleRight, "MiddleRight"},
        {TextAlignment::LowerLeft, "LowerLeft"},
        {TextAlignment::LowerCenter, "LowerCenter"},
        {TextAlignment::LowerRight, "LowerRight"},
    }};
};

// A text label drawn in the object's rectangle. Sizes are canvas units.
class Text : public Component {
public:
    std::string text;
    // In canvas units, so the size on screen follows the window: at ScreenMapping's scale of 0.375
    // for a 540 by 960 window, 64 comes to 24 pixels.
    int fontSize = 64;
    Color32 color{32, 32, 32, 255};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // Labels let touches through to the control under them unless set.
    bool raycastTarget = false;

    static void Describe(TypeDescription<Text>& d) {
        d.Field("text", &Text::text)
            .Field("fontSize", &Text::fontSize)
            .Field("color", &Text::color)
            .Field("alignment", &Text::alignment)
            .Field("wrap", &Text::wrap)
            .Field("bold", &Text::bold)
            .Field("raycastTarget", &Text::raycastTarget);
    }
};

}  // namespace engine
