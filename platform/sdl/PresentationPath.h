#pragma once

#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine::sdl {

enum class RendererKind { Software, Accelerated };

// What is known about the machine when a window's renderer is chosen.
struct PresentationFacts {
    std::string_view videoDriver;   // SDL's current video driver
    std::string_view override;      // ZINTRA_RENDERER: "software", "accelerated" or empty
    bool gpuDevicePresent = false;  // a render node or a vendor GPU device exists
};

// Software unless a real GPU can present: a software OpenGL stack costs far
// more to load than the software renderer costs to draw a frame.
RendererKind ChooseRendererKind(const PresentationFacts& facts);

// True for the renderer strings of OpenGL implementations that rasterize on the CPU.
bool IsSoftwareGlRenderer(std::string_view glRenderer);

// Creates the window's renderer on the chosen path. An accelerated renderer
// that turns out to run on a software OpenGL is replaced by the software one.
// Null, with an error line, when no renderer can be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

}  // namespace engine::sdl
