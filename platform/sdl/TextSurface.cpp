/*
 * Renders a style's text into a surface with SDL_ttf, after bringing its font size into the
 * supported range.
 */
#include "platform/sdl/TextSurface.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace engine::sdl {
namespace {

int WrappedAlignment(LineAlignment lines) {
    switch (lines) {
        case LineAlignment::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case LineAlignment::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

int FontPixelSize(const TextStyle& style) {
    // A size of 600 becomes 512, and 0 becomes 1.
    return std::clamp(style.pixelSize, 1, kLargestPixelSize);
}

SDL_Surface* RenderTextSurface(TTF_Font* font, const TextStyle& style) {
    // The alignment is stored in the font, which texts of other styles share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlignment(style.lines));
    const SDL_Color white{255, 255, 255, 255};
    return TTF_RenderUTF8_Blended_Wrapped(font, style.text.c_str(), white,
                                          static_cast<Uint32>(std::max(style.wrapWidth, 0)));
}

}  // namespace engine::sdl
