#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Assets.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/PictureDecoding.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// Pictures as textures of one renderer, each in a chain of halved levels:
// drawing small from a level near the drawn size keeps downscaled pictures
// smooth and cheap. A level is made the first time it is drawn, with every
// smaller one, so a window that draws its cards small never holds their
// full-size pictures. A large picture (a map's island) drawn smaller than it
// is becomes one texture of the drawn size instead, made on its first draw
// and given back once it has not been drawn for a few frames. A picture that
// cannot be loaded gives one error line and is not drawn.
class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer* renderer);
    ~PictureTextures();
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;

    // The smallest level at least as large as the drawn size (the full picture
    // when drawn larger); null when the picture cannot be loaded.
    const TextureRef* Level(const PictureAsset& picture, float drawnWidth, float drawnHeight);
    // The full picture's size in pixels, for its proportions; nothing when it
    // cannot be loaded.
    std::optional<std::pair<int, int>> FullSize(const PictureAsset& picture);
    // Marks the start of a frame: large pictures out of sight for a while go.
    void BeginFrame();

private:
    using Decoded = DecodedPicture;
    struct Chain {
        bool usable = false;
        std::vector<TextureRef> levels;  // largest first; made from index `made` on
        std::size_t made = 0;
        TextureRef fitted;  // a large picture at its drawn size
        std::uint64_t lastDrawn = 0;
    };
    // The picture's chain, learnt from its file when first seen; `decoded`
    // then holds the file's full-size picture.
    Chain& ChainOf(const PictureAsset& picture, DecodedLevels& decoded);
    void MakeLevels(Chain& chain, std::size_t from, const PictureAsset& picture,
                    DecodedLevels decoded);
    const TextureRef* Fitted(Chain& chain, const PictureAsset& picture, int width, int height,
                             DecodedLevels decoded);
    static void DropTextures(Chain& chain);

    SDL_Renderer* renderer_;
    bool smoothScaling_ = false;
    std::unordered_map<std::string, Chain> pictures_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
