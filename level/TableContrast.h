#pragma once

#include <span>

#include "platform/Math.h"

namespace zintra {

// The least contrast between a card body and the table it lies on.
inline constexpr double kMinTableContrast = 3.0;

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double RelativeLuminance(engine::Color32 color);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(engine::Color32 first, engine::Color32 second);
// Both colours clearly coloured, and their hues within one sixth of the wheel.
bool ShareHueFamily(engine::Color32 first, engine::Color32 second);

// The table as it shows over the challenge background, darkened or lightened
// as little as will set it apart from every card body: contrast of at least
// kMinTableContrast and no shared hue family. Opaque.
engine::Color32 TableColour(engine::Color32 background, std::span<const engine::Color32> bodies);

}  // namespace zintra
