#pragma once

struct SDL_Surface;

namespace engine::sdl {

// A copy of an ARGB8888 surface at half its width and height (at least one
// pixel each), every pixel the average of up to four, weighted by alpha so that
// the colour of transparent pixels never bleeds into the edges. Null when the
// surface is not ARGB8888 or memory runs out.
SDL_Surface* HalveSurface(const SDL_Surface& source);

}  // namespace engine::sdl
