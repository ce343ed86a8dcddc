#pragma once

#include <SDL2/SDL_pixels.h>

#include <string>

struct SDL_Surface;

namespace engine::sdl {

// PNG files read into and written from 32-bit surfaces with alpha in the top
// byte, straight through libpng, which the text renderer's font library loads
// anyway.

constexpr Uint32 kPngSurfaceFormat = SDL_PIXELFORMAT_ARGB8888;

// A new surface with the file's pixels; null when the file cannot be read as
// a PNG, and SDL's error says why.
SDL_Surface* ReadPng(const std::string& file);

// Writes a surface in kPngSurfaceFormat; false when it cannot, and SDL's error
// says why.
bool WritePng(SDL_Surface& surface, const std::string& file);

}  // namespace engine::sdl
