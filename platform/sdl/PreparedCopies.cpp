/*
 * Keeps pre-scaled, pre-tinted copies of textures in a map keyed by source serial, pixel size and
 * tint. Find looks a copy up and calls Make on a miss; Solid goes the same way with a single white
 * pixel as its source. Each Find marks its copy as drawn, and BeginFrame destroys the unmarked
 * ones and clears the other marks, so it has to run once a frame, before that frame's first Find.
 */
#include "platform/sdl/PreparedCopies.h"

#include <SDL2/SDL.h>

#include <functional>

namespace engine::sdl {

std::size_t PreparedCopies::KeyHash::operator()(const Key& key) const {
    const std::uint64_t tint = std::uint64_t{key.tint.r} << 24 | std::uint64_t{key.tint.g} << 16 |
                               std::uint64_t{key.tint.b} << 8 | key.tint.a;
    // The serial stands for the texture instead of its SDL pointer, since an address can be reused
    // once a texture is destroyed.
    std::uint64_t h = key.serial * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(key.width) << 32 | static_cast<std::uint32_t>(key.height)) +
         (h << 6) + (h >> 2);
    h ^= tint + (h << 6) + (h >> 2);
    return std::hash<std::uint64_t>{}(h);
}

PreparedCopies::PreparedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer must still exist here: destroying it first would free these textures already.
PreparedCopies::~PreparedCopies() {
    for (auto& [key, copy] : copies_) {
        SDL_DestroyTexture(copy.texture.texture);
    }
    if (white_.texture != nullptr) {
        SDL_DestroyTexture(white_.texture);
    }
}

void PreparedCopies::BeginFrame() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        // A copy drawn in frame 1 loses its mark at the start of frame 2; left undrawn in frame 2,
        // it is destroyed at the start of frame 3.
        if (!it->second.drawn) {
            SDL_DestroyTexture(it->second.texture.texture);
            it = copies_.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
}

const TextureRef* PreparedCopies::Find(const TextureRef& texture, int width, int height,
                                       Color32 tint) {
    const Key key{texture.serial, width, height, tint};
    auto known = copies_.find(key);
    if (known == copies_.end()) {
        const TextureRef made = Make(texture, width, height, tint);
        if (made.texture == nullptr) {
            return nullptr;
        }
        known = copies_.emplace(key, Copy{made}).first;
    }
    known->second.drawn = true;
    // The pointer survives later insertions, as map nodes do not move, but not a BeginFrame that
    // drops the copy.
    return &known->second.texture;
}

const TextureRef* PreparedCopies::Solid(int width, int height, Color32 color) {
    if (white_.texture == nullptr) {
        SDL_Texture* white =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 pixel = 0xFFFFFFFF;
        if (white == nullptr || SDL_UpdateTexture(white, nullptr, &pixel, sizeof pixel) != 0) {
            SDL_DestroyTexture(white);
            return nullptr;
        }
        // Kept outside the map, so BeginFrame never drops it. Stretched and multiplied by a tint,
        // white becomes exactly that tint.
        white_ = {white, TextureRef::NextSerial(), 1, 1, true};
    }
    return Find(white_, width, height, color);
}

// Drawn by the renderer itself, so the copy samples and tints the texture
// exactly as a scaled, tinted copy straight onto the target would.
TextureRef PreparedCopies::Make(const TextureRef& texture, int width, int height, Color32 tint) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) {
        return {};
    }
    // Switching between two texture targets forgets the clip rect.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    // The new target's pixels are undefined, so the source must overwrite them, alpha included,
    // rather than blend with them.
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.texture, tint.a);
    const bool drawn = SDL_SetRenderTarget(renderer_, copy) == 0 &&
                       SDL_RenderCopy(renderer_, texture.texture, nullptr, nullptr) == 0;
    // The target goes back first: the clip applies to the current target, so set earlier it would
    // land on the copy.
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!drawn) {
        SDL_DestroyTexture(copy);
        return {};
    }
    // An opaque texture under alpha 128 gives a translucent copy, which has to blend.
    const bool opaque = texture.opaque && tint.a == 255;
    SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return {copy, TextureRef::NextSerial(), width, height, opaque};
}

}  // namespace engine::sdl
