/*
 * Makes the next smaller level of a picture by merging blocks of two by two pixels. HalveSurface
 * picks the source pixels, and AverageByAlpha blends them with integer arithmetic. The caller owns
 * the returned surface and must free it.
 */
#include "platform/sdl/SurfaceHalving.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine::sdl {
namespace {

std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Colours are weighted by alpha and divided by the alpha sum, with half the divisor added for
// rounding. One opaque red pixel 0xFFFF0000 among three zero pixels gives alpha (255 + 2) / 4 = 64
// and red 65152 / 255 = 255, so 0x40FF0000: fainter, but not darker. ABGR works as well, since red
// and blue are treated alike.
std::uint32_t AverageByAlpha(const std::uint32_t (&pixels)[4]) {
    std::uint32_t alpha = 0, red = 0, green = 0, blue = 0;
    for (std::uint32_t pixel : pixels) {
        const std::uint32_t a = pixel >> 24;
        alpha += a;
        red += ((pixel >> 16) & 0xFF) * a;
        green += ((pixel >> 8) & 0xFF) * a;
        blue += (pixel & 0xFF) * a;
    }
    // Four fully transparent pixels would otherwise divide by zero.
    if (alpha == 0) {
        return 0;
    }
    const std::uint32_t half = alpha / 2;
    return ((alpha + 2) / 4) << 24 | ((red + half) / alpha) << 16 | ((green + half) / alpha) << 8 |
           ((blue + half) / alpha);
}

}  // namespace

bool HasHalvedLevel(int width, int height) {
    constexpr int kSmallestLevel = 16;
    return width > kSmallestLevel || height > kSmallestLevel;
}

SDL_Surface* HalveSurface(const SDL_Surface& source) {
    if (source.format == nullptr || (source.format->format != SDL_PIXELFORMAT_ARGB8888 &&
                                     source.format->format != SDL_PIXELFORMAT_ABGR8888)) {
        return nullptr;
    }
    const int width = std::max(source.w / 2, 1);
    const int height = std::max(source.h / 2, 1);
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source.format->format);
    if (half == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        // Clamping matters for a source one pixel high, where both rows become row 0. With an odd
        // height such as 5, two rows result and the last source row is not read.
        const int y0 = std::min(2 * y, source.h - 1), y1 = std::min(2 * y + 1, source.h - 1);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(half->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * half->pitch);
        for (int x = 0; x < width; ++x) {
            const int x0 = std::min(2 * x, source.w - 1), x1 = std::min(2 * x + 1, source.w - 1);
            const std::uint32_t quad[4] = {PixelAt(source, x0, y0), PixelAt(source, x1, y0),
                                           PixelAt(source, x0, y1), PixelAt(source, x1, y1)};
            out[x] = AverageByAlpha(quad);
        }
    }
    return half;
}

}  // namespace engine::sdl
