#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Assets.h"
#include "platform/sdl/DrawList.h"

struct SDL_Renderer;

namespace engine::sdl {

// Pictures as textures of one renderer, each loaded once from its file into a
// chain of halved levels: drawing small from a level near the drawn size keeps
// downscaled pictures smooth and cheap. A picture that cannot be loaded gives
// one error line and is not drawn.
class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer* renderer);
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // The smallest level at least as large as the drawn size (the full picture
    // when drawn larger); null when the picture cannot be loaded.
    const TextureRef* Level(const PictureAsset& picture, float drawnWidth, float drawnHeight);
    // The full-size level, for the picture's proportions.
    const TextureRef* Full(const PictureAsset& picture);

private:
    using Levels = std::vector<TextureRef>;  // largest first; empty when unusable
    const Levels& LevelsOf(const PictureAsset& picture);
    Levels Load(const std::string& file);

    SDL_Renderer* renderer_;
    bool smoothScaling_ = false;
    std::unordered_map<std::string, Levels> pictures_;
};

}  // namespace engine::sdl
