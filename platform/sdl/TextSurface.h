#pragma once

#include "platform/sdl/TextStyle.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Every text is drawn in DejaVu Sans, which covers Latin, Greek and Cyrillic.
inline constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr int kLargestPixelSize = 512;

// The font size a style is rendered at: its own, within what the renderer draws.
int FontPixelSize(const TextStyle& style);

// The style's text in white, its lines wrapped and lined up as the style
// says, in a font already set to FontPixelSize(style). Null when it cannot be
// rendered (TTF_GetError tells why).
SDL_Surface* RenderTextSurface(TTF_Font* font, const TextStyle& style);

}  // namespace engine::sdl
