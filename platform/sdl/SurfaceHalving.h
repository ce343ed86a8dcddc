#pragma once

struct SDL_Surface;

namespace engine::sdl {

// A copy of a 32-bit surface with alpha in the top byte (ARGB8888 or
// ABGR8888) at half its width and height (at least one pixel each), every
// pixel the average of up to four, weighted by alpha so that the colour of
// transparent pixels never bleeds into the edges. Null for other formats or
// when memory runs out.
SDL_Surface* HalveSurface(const SDL_Surface& source);

// Whether a picture level of this size gets a further, halved level: below
// the smallest level size one saves nothing worth a texture.
bool HasHalvedLevel(int width, int height);

}  // namespace engine::sdl
