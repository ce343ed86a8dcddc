#pragma once

#include <compare>
#include <string>

#include "platform/Math.h"
#include "platform/ui/Text.h"

namespace engine::sdl {

enum class LineAlignment { Left, Center, Right };

// Everything that decides how a text looks once rendered, in window pixels.
// The colour is not part of it: texts render white and are tinted when drawn.
struct TextStyle {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;  // 0: lines break at line feeds only
    LineAlignment lines = LineAlignment::Left;
    auto operator<=>(const TextStyle&) const = default;
};

// How the lines of a label line up under its alignment.
LineAlignment LinesOf(TextAlignment alignment);

// A label as the renderer draws it: in a rectangle `width` own units wide, at
// `pixels` window pixels per own unit along the object's axes.
TextStyle LabelStyle(const Text& text, float width, Vec2 pixels);

}  // namespace engine::sdl
