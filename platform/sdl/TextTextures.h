#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/TextStyle.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Rendered texts of one renderer in DejaVu Sans, kept in a small cache that
// drops the least recently drawn first, never one drawn in the current frame.
class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* renderer, std::size_t capacity = 64);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Marks the start of a frame: what is drawn from here on is kept until the next.
    void BeginFrame() { ++frame_; }
    // Null when the text is empty or cannot be rendered.
    const TextureRef* Find(const TextStyle& style);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        TextStyle style;
        TextureRef texture;
        std::uint64_t lastFrame = 0;
    };
    using EntryList = std::list<Entry>;  // most recently drawn first

    // An open font and the size it is set to: setting a size drops the
    // font's rendered glyphs, so it is set only when it changes.
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    Face* FaceFor(bool bold);
    TextureRef Render(const TextStyle& style);
    void EvictUnused();

    SDL_Renderer* renderer_;
    std::size_t capacity_;
    bool ttfReady_ = false;
    Face regular_;
    Face bold_;
    bool fontsTried_ = false;
    std::uint64_t frame_ = 1;
    EntryList entries_;
    std::map<TextStyle, EntryList::iterator> index_;
};

}  // namespace engine::sdl
