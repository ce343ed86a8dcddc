/*
 * Keeps rendered texts as textures, keyed by their full style, and renders a style only when it is
 * not cached. entries_ runs from the most to the least recently used, and index_ maps each style
 * to its place in that list. Find moves what it returns to the front and stamps it with the
 * current frame, which protects it from eviction until a later frame.
 */
#include "platform/sdl/TextTextures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/sdl/TextSurface.h"

namespace engine::sdl {
namespace {

// Any size will do: each text sets its own before rendering.
constexpr int kOpeningPointSize = 32;

TTF_Font* OpenFont(const char* file) {
    TTF_Font* font = TTF_OpenFont(file, kOpeningPointSize);
    if (font == nullptr) {
        Log::Error(std::string("cannot open font '") + file + "': " + TTF_GetError() +
                   "; texts in that style are not drawn");
    }
    return font;
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(capacity) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        Log::Error(std::string("cannot start the font renderer: ") + TTF_GetError() +
                   "; texts are not drawn");
    }
}

TextTextures::~TextTextures() {
    for (Entry& entry : entries_) {
        if (entry.texture.texture != nullptr) {
            SDL_DestroyTexture(entry.texture.texture);
        }
    }
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (Face* face : {&regular_, &bold_}) {
        if (face->font != nullptr) {
            TTF_CloseFont(face->font);
        }
    }
    if (ttfReady_) {
        TTF_Quit();
    }
}

const TextureRef* TextTextures::Find(const TextStyle& style) {
    if (style.text.empty() || style.pixelSize <= 0) {
        return nullptr;
    }
    auto known = index_.find(style);
    if (known == index_.end()) {
        // Room is made before the new entry goes in, so the entry cannot evict itself.
        EvictUnused();
        // A failed rendering is stored with a null texture, so it is neither repeated nor logged
        // again while the entry lasts.
        entries_.push_front({style, Render(style), frame_});
        known = index_.emplace(style, entries_.begin()).first;
    } else {
        // Splicing moves the list node without invalidating iterators, so index_ stays correct.
        entries_.splice(entries_.begin(), entries_, known->second);
        known->second->lastFrame = frame_;
    }
    const TextureRef& texture = known->second->texture;
    return texture.texture != nullptr ? &texture : nullptr;
}

TextTextures::Face* TextTextures::FaceFor(bool bold) {
    // Both fonts open with the first text rendered, and a font that fails is not tried again.
    if (!fontsTried_ && ttfReady_) {
        fontsTried_ = true;
        regular_.font = OpenFont(kRegularFontFile);
        bold_.font = OpenFont(kBoldFontFile);
    }
    Face* face = bold ? &bold_ : &regular_;
    return face->font != nullptr ? face : nullptr;
}

TextureRef TextTextures::Render(const TextStyle& style) {
    Face* face = FaceFor(style.bold);
    if (face == nullptr) {
        return {};
    }
    const int pixelSize = FontPixelSize(style);
    // The size is changed only when it differs from the last one set on this face.
    if (face->pixelSize != pixelSize) {
        TTF_SetFontSize(face->font, pixelSize);
        face->pixelSize = pixelSize;
    }
    SDL_Surface* surface = RenderTextSurface(face->font, style);
    if (surface == nullptr) {
        Log::Error("cannot render text '" + style.text + "': " + TTF_GetError());
        return {};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The size is read from the surface before it is freed.
    const TextureRef rendered{texture, TextureRef::NextSerial(), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Log::Error(std::string("cannot make a texture for text: ") + SDL_GetError());
        return {};
    }
    return rendered;
}

void TextTextures::EvictUnused() {
    // If the least recently used entry belongs to this frame, so do all others; the cache then
    // grows past its capacity rather than destroy textures the current list needs.
    while (entries_.size() >= capacity_ && entries_.back().lastFrame != frame_) {
        Entry& oldest = entries_.back();
        if (oldest.texture.texture != nullptr) {
            SDL_DestroyTexture(oldest.texture.texture);
        }
        // The index entry goes first, while the style it is looked up by still exists.
        index_.erase(oldest.style);
        entries_.pop_back();
    }
}

}  // namespace engine::sdl
