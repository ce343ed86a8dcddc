#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/Math.h"
#include "platform/sdl/DrawList.h"

struct SDL_Renderer;

namespace engine::sdl {

// Textures redrawn once at the pixel size and tint they are drawn with, for
// the software renderer: it copies scaled or tinted textures through a general
// per-pixel blitter several times slower than its 1:1 copy of an untinted
// texture. A copy not drawn in one frame is dropped at the start of the next
// but one, so a texture whose drawn size changes every frame costs one new
// copy a frame and no more.
class PreparedCopies {
public:
    explicit PreparedCopies(SDL_Renderer* renderer);
    ~PreparedCopies();
    PreparedCopies(const PreparedCopies&) = delete;
    PreparedCopies& operator=(const PreparedCopies&) = delete;

    // Marks the start of a frame: drops the copies the last frame did not draw.
    void BeginFrame();
    // The texture scaled to width x height pixels with the tint multiplied in;
    // a copy of an opaque texture under an opaque tint is opaque. Null when
    // the copy cannot be made.
    const TextureRef* Find(const TextureRef& texture, int width, int height, Color32 tint);
    // A texture of width x height pixels all of the colour, which the software
    // renderer blends faster than it fills a rectangle with a translucent colour.
    const TextureRef* Solid(int width, int height, Color32 color);
    std::size_t size() const { return copies_.size(); }

private:
    struct Key {
        std::uint64_t serial = 0;
        int width = 0;
        int height = 0;
        Color32 tint;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Copy {
        TextureRef texture;
        bool drawn = true;  // since the last BeginFrame
    };
    TextureRef Make(const TextureRef& texture, int width, int height, Color32 tint);

    SDL_Renderer* renderer_;
    TextureRef white_;  // one opaque white pixel, made when first needed
    std::unordered_map<Key, Copy, KeyHash> copies_;
};

}  // namespace engine::sdl
