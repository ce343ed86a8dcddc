/*
 * Renders a scene tree off screen: a software renderer draws into a plain surface, and the surface
 * is then encoded as a PNG. A failure at any stage leaves the saved flag false and ends in one
 * shared error line.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL2/SDL.h>

#include "platform/Log.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/RectGeometry.h"

namespace engine::sdl {

bool SaveScreenshot(const engine::GameObject& sceneRoot, const std::string& pngPath) {
    const int width = static_cast<int>(kCanvasSize.x), height = static_cast<int>(kCanvasSize.y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPngSurfaceFormat);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool saved = false;
    if (renderer != nullptr) {
        {
            // The inner scope destroys the scene renderer, and the textures it owns, while the SDL
            // renderer they belong to still exists.
            SceneRenderer scene(renderer);
            scene.Execute(scene.Collect(sceneRoot, CanvasView::Fit(width, height)));
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyRenderer(renderer);
        saved = WritePng(*surface, pngPath);
    }
    if (!saved) {
        Log::Error("cannot write screenshot '" + pngPath + "': " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine::sdl
