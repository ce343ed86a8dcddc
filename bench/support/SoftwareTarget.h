#pragma once

#include <SDL2/SDL.h>

#include "platform/sdl/CanvasView.h"

namespace benchsupport {

// SDL's software renderer on a window of the given size where a display is
// (run under Xvfb), else on an offscreen surface. Presenting on the window
// copies the frame to the display as the game's window does.
class SoftwareTarget {
public:
    SoftwareTarget(int width, int height, bool window) : width_(width), height_(height) {
        if (window && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            videoStarted_ = true;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       width, height, 0);
            renderer_ = window_ != nullptr ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE)
                                           : nullptr;
        }
        if (renderer_ == nullptr) {
            surface_ =
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        }
    }
    ~SoftwareTarget() {
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        if (videoStarted_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // Null when neither a window nor a surface could be made.
    SDL_Renderer* renderer() const { return renderer_; }
    bool onWindow() const { return renderer_ != nullptr && window_ != nullptr; }
    const char* label() const { return onWindow() ? "window surface" : "offscreen surface"; }
    engine::sdl::CanvasView view() const { return engine::sdl::CanvasView::Fit(width_, height_); }

private:
    int width_, height_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace benchsupport
