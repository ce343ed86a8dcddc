#include "platform/sdl/PictureTextures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>

#include "platform/Log.h"
#include "platform/sdl/RendererKind.h"
#include "platform/sdl/SurfaceHalving.h"

namespace engine::sdl {
namespace {

// Below this size a further level saves nothing worth a texture.
constexpr int kSmallestLevel = 16;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool IsOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

// Decoded pictures keep their byte order when alpha is the top byte, as PNG
// decoding gives it; anything else is converted once.
SurfacePtr LoadWithAlphaOnTop(const std::string& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        return nullptr;
    }
    const Uint32 format = loaded->format->format;
    if ((format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) &&
        !SDL_MUSTLOCK(loaded.get())) {
        return loaded;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    // The software renderer blends linear-scaled copies through scratch
    // surfaces; with the halved levels, nearest sampling looks as good there.
    smoothScaling_ = !IsSoftwareRenderer(renderer);
}

PictureTextures::~PictureTextures() {
    for (auto& [file, levels] : pictures_) {
        for (TextureRef& level : levels) {
            SDL_DestroyTexture(level.texture);
        }
    }
}

const TextureRef* PictureTextures::Level(const PictureAsset& picture, float drawnWidth,
                                         float drawnHeight) {
    const Levels& levels = LevelsOf(picture);
    if (levels.empty()) {
        return nullptr;
    }
    const TextureRef* chosen = &levels.front();
    for (const TextureRef& level : levels) {
        if (static_cast<float>(level.width) < drawnWidth ||
            static_cast<float>(level.height) < drawnHeight) {
            break;
        }
        chosen = &level;
    }
    return chosen;
}

const TextureRef* PictureTextures::Full(const PictureAsset& picture) {
    const Levels& levels = LevelsOf(picture);
    return levels.empty() ? nullptr : &levels.front();
}

const PictureTextures::Levels& PictureTextures::LevelsOf(const PictureAsset& picture) {
    auto known = pictures_.find(picture.file);
    if (known == pictures_.end()) {
        known = pictures_.emplace(picture.file, Load(picture.file)).first;
        if (known->second.empty()) {
            Log::Error("cannot draw picture " + picture.path + " from '" + picture.file +
                       "': " + SDL_GetError());
        }
    }
    return known->second;
}

PictureTextures::Levels PictureTextures::Load(const std::string& file) {
    Levels levels;
    SurfacePtr surface = LoadWithAlphaOnTop(file);
    // Halving keeps an opaque picture opaque.
    const bool opaque = surface && IsOpaque(*surface);
    while (surface) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
        if (texture == nullptr) {
            break;
        }
        SDL_SetTextureScaleMode(texture,
                                smoothScaling_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        levels.push_back({texture, TextureRef::NextSerial(), surface->w, surface->h, opaque});
        if (surface->w <= kSmallestLevel && surface->h <= kSmallestLevel) {
            break;
        }
        surface.reset(HalveSurface(*surface));
    }
    return levels;
}

}  // namespace engine::sdl
