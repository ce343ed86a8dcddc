/*
 * Picks between SDL's accelerated and software renderers for a window and creates the one picked.
 * CreateWindowRenderer gathers the facts, ChooseRendererKind decides from them alone, and the
 * accelerated attempt is then checked against the OpenGL it really got. Whatever makes that
 * attempt fail leads to the software renderer, so a null result means that the software one failed
 * too.
 */
#include "platform/sdl/PresentationPath.h"

#include <SDL2/SDL.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Log.h"

namespace engine::sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The view points into the environment itself, so it holds until that variable is changed. An
// unset variable and an empty one look the same.
std::string_view EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view{};
}

bool IsOpenGlRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) {
        return false;
    }
    return std::string_view(info.name).starts_with("opengl");
}

// The GL renderer string of the context current after SDL made its renderer.
std::string CurrentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time through SDL, so this code needs no link to an OpenGL library. It
    // relies on a current context, which SDL's OpenGL renderers leave behind.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) {
        return {};
    }
    const unsigned char* name = getString(kGlRenderer);
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string{};
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    // Otherwise SDL may back the window surface with an OpenGL texture, which
    // loads the very stack the software path is there to avoid. Overriding, so
    // that the same hint in the environment cannot win.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        Log::Error(std::string("cannot create the software renderer: ") + SDL_GetError());
    }
    return renderer;
}

SDL_Renderer* CreateAcceleratedRenderer(SDL_Window* window, bool acceptSoftwareGl) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        Log::Debug(std::string("no accelerated renderer: ") + SDL_GetError());
        return nullptr;
    }
    // Other backends have no GL string to ask for. When the caller accepts software OpenGL, the
    // check is skipped.
    if (!acceptSoftwareGl && IsOpenGlRenderer(renderer)) {
        const std::string glRenderer = CurrentGlRenderer();
        if (IsSoftwareGlRenderer(glRenderer)) {
            Log::Debug("OpenGL runs on the CPU (" + glRenderer + "); drawing in software");
            // Destroyed before returning, because SDL allows one renderer per window and the
            // software one is created next.
            SDL_DestroyRenderer(renderer);
            return nullptr;
        }
    }
    return renderer;
}

// A DRM render node or a vendor GPU device: hardware that can present.
bool GpuDevicePresent() {
    // With an error code, a missing /dev/dri gives an empty loop instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

}  // namespace

// The order matters: an explicit override beats the driver and the device check, so "accelerated"
// holds even on the offscreen driver. An unknown override is ignored and the facts decide.
RendererKind ChooseRendererKind(const PresentationFacts& facts) {
    if (facts.override == "software") {
        return RendererKind::Software;
    }
    if (facts.override == "accelerated") {
        return RendererKind::Accelerated;
    }
    if (facts.videoDriver == "offscreen" || facts.videoDriver == "dummy") {
        return RendererKind::Software;
    }
    return facts.gpuDevicePresent ? RendererKind::Accelerated : RendererKind::Software;
}

bool IsSoftwareGlRenderer(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe",
                                                        "Software Rasterizer", "SWR"};
    // Searched as a substring, since drivers add details around the name. An empty string matches
    // nothing, so an OpenGL that reports no name keeps its accelerated renderer.
    for (std::string_view marker : kSoftware) {
        if (glRenderer.find(marker) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view override = EnvOrEmpty("ZINTRA_RENDERER");
    // A null driver becomes an empty string, as a string_view cannot be built from null.
    const RendererKind kind =
        ChooseRendererKind({driver != nullptr ? driver : "", override, GpuDevicePresent()});
    if (kind == RendererKind::Accelerated) {
        // Asking for "accelerated" by name also accepts OpenGL that runs on the CPU.
        if (SDL_Renderer* renderer = CreateAcceleratedRenderer(window, override == "accelerated")) {
            return renderer;
        }
    }
    return CreateSoftwareRenderer(window);
}

}  // namespace engine::sdl
