/*
 * Finds an opaque table colour that stands out from a set of card colours by trying shades ever
 * further from the one the table would show by itself. A shade passes when it clears both tests
 * against the whole set: luminance contrast and distance of hue. The functions keep no state, so
 * the same input gives the same table.
 */
#include "level/TableContrast.h"

#include <algorithm>
#include <cmath>

namespace zintra {

namespace {

// The table is white at this opacity over the challenge background.
constexpr double kTableWhiteShare = 70.0 / 255.0;
constexpr double kShadeStep = 0.05;
// Below this saturation or value a colour reads as grey, of no hue family.
constexpr double kMinChroma = 0.25;
constexpr double kMinValue = 0.2;
constexpr double kHueFamilyDegrees = 30.0;

// Undoes the sRGB gamma curve, since the luminance weights hold for linear light.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The share must stay within 0 to 1, or the narrowing to eight bits could wrap. Channel 100 mixed
// with 255 at 70/255 gives 142.5, stored as 143.
engine::Color32 Mix(engine::Color32 from, engine::Color32 to, double share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), 255};
}

struct Hsv {
    double hue = 0;  // degrees
    double saturation = 0;
    double value = 0;
};

Hsv ToHsv(engine::Color32 color) {
    const double r = color.r / 255.0, g = color.g / 255.0, b = color.b / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double range = max - min;
    Hsv hsv{0, max > 0 ? range / max : 0, max};
    if (range > 0) {
        if (max == r) {
            // Adding 6 keeps hues just below red positive: (255, 0, 128) gives 5.5 and so 330
            // degrees, not -30.
            hsv.hue = 60 * std::fmod((g - b) / range + 6, 6.0);
        } else if (max == g) {
            hsv.hue = 60 * ((b - r) / range + 2);
        } else {
            hsv.hue = 60 * ((r - g) / range + 4);
        }
    }
    return hsv;
}

// True for an empty list, so a level without bodies keeps the unshaded colour.
bool SetsApart(engine::Color32 table, std::span<const engine::Color32> bodies) {
    return std::ranges::all_of(bodies, [table](engine::Color32 body) {
        return ContrastRatio(table, body) >= kMinTableContrast && !ShareHueFamily(table, body);
    });
}

}  // namespace

double RelativeLuminance(engine::Color32 color) {
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double ContrastRatio(engine::Color32 first, engine::Color32 second) {
    const double a = RelativeLuminance(first), b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool ShareHueFamily(engine::Color32 first, engine::Color32 second) {
    const Hsv a = ToHsv(first), b = ToHsv(second);
    const auto coloured = [](const Hsv& hsv) {
        return hsv.saturation >= kMinChroma && hsv.value >= kMinValue;
    };
    // Hue is a circle: 350 and 10 differ by 340, but lie 20 apart.
    const double apart = std::abs(a.hue - b.hue);
    return coloured(a) && coloured(b) && std::min(apart, 360 - apart) < kHueFamilyDegrees;
}

engine::Color32 TableColour(engine::Color32 background, std::span<const engine::Color32> bodies) {
    const engine::Color32 shown = Mix(background, {255, 255, 255, 255}, kTableWhiteShare);
    // The half step of slack lets the summed share reach 1 despite rounding error. Black comes
    // first at each share, so it wins ties.
    for (double share = 0; share <= 1 + kShadeStep / 2; share += kShadeStep) {
        for (const engine::Color32 end : {engine::Color32{0, 0, 0, 255}, {255, 255, 255, 255}}) {
            const engine::Color32 shaded = Mix(shown, end, share);
            if (SetsApart(shaded, bodies)) {
                return shaded;
            }
        }
    }
    // Only a body of middle grey defeats both ends; black keeps the most.
    return {0, 0, 0, 255};
}

}  // namespace zintra
