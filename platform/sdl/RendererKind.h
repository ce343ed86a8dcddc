#pragma once

struct SDL_Renderer;

namespace engine::sdl {

// True for SDL's software renderer, which draws on the CPU and so profits
// from work kept across frames that a GPU would not need.
bool IsSoftwareRenderer(SDL_Renderer* renderer);

}  // namespace engine::sdl
