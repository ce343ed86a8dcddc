/*
 * Translates a label's settings into the window-pixel style its text is rendered with.
 */
#include "platform/sdl/TextStyle.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

LineAlignment LinesOf(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return LineAlignment::Left;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return LineAlignment::Right;
        default:
            return LineAlignment::Center;
    }
}

TextStyle LabelStyle(const Text& text, float width, Vec2 pixels) {
    TextStyle style;
    style.text = text.text;
    // Height sets the font size: 24 units at 1.5 pixels per unit give 36.
    style.pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixels.y));
    style.bold = text.bold;
    // At least 1, because 0 would turn wrapping off and a very narrow label would become one long
    // line.
    style.wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::lround(width * pixels.x))) : 0;
    style.lines = LinesOf(text.alignment);
    return style;
}

}  // namespace engine::sdl
