/*
 * Reads the renderer's flags from SDL; a failed query counts as not software.
 */
#include "platform/sdl/RendererKind.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace engine::sdl
