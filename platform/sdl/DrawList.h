#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/CanvasView.h"

struct SDL_Texture;

namespace engine::sdl {

// A texture the renderer made, with a serial that is never reused, so two
// frames can be compared without touching the texture.
struct TextureRef {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel fully covers what lies below

    static std::uint64_t NextSerial() {
        static std::uint64_t last = 0;
        return ++last;
    }
    friend bool operator==(const TextureRef& a, const TextureRef& b) {
        return a.serial == b.serial;
    }
};

// One textured or filled quad in window pixels. Corners run top-left,
// top-right, bottom-right, bottom-left of the texture.
struct DrawCommand {
    TextureRef texture;  // no texture: a filled quad
    std::array<Vec2, 4> corners;
    Color32 color;
    PixelRect clip;
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// What one frame draws, back to front, with the window size it was made for.
struct DrawList {
    int windowWidth = 0;
    int windowHeight = 0;
    PixelRect canvasArea;
    std::vector<DrawCommand> commands;
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace engine::sdl
