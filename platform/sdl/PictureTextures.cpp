/*
 * Turns picture files into textures close to the size they are drawn at. Level finds the picture's
 * chain, which ChainOf fills from the decoded file on first sight, then goes either to Fitted or
 * to MakeLevels. The surfaces ChainOf obtained are passed on to whichever runs, so a picture first
 * seen by Level is decoded once. BeginFrame has to run once per frame, as its counter is what ages
 * large pictures. The chains own their textures, so the renderer must outlive this object.
 */
#include "platform/sdl/PictureTextures.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "platform/Log.h"
#include "platform/sdl/PictureDecoding.h"
#include "platform/sdl/RendererKind.h"
#include "platform/sdl/SurfaceHalving.h"

namespace engine::sdl {
namespace {

// Frames a fitted picture stays made while it is not drawn.
constexpr std::uint64_t kFramesKeptUnseen = 10;

bool IsLarge(const TextureRef& full) {
    return FitsToDrawnSize(full.width, full.height);
}

// Relies on 32-bit pixels with alpha in the top byte, as DecodePicture gives them. Rows are
// stepped by pitch, which may be more than the width's bytes.
bool IsOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

// The sizes of the levels, largest first, with no texture yet.
std::vector<TextureRef> LevelSizes(int width, int height, bool opaque) {
    std::vector<TextureRef> levels{{nullptr, 0, width, height, opaque}};
    while (HasHalvedLevel(width, height)) {
        // Rounds down, but never below one pixel: 301x1 is followed by 150x1.
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        levels.push_back({nullptr, 0, width, height, opaque});
    }
    return levels;
}

// Sizes only shrink along the list, so the first level too small in either direction ends the
// search. With levels 400x200, 200x100 and 100x50 and a drawn size of 150x60, the second still
// covers it and the third does not, so the index is 1. A drawn size beyond the full picture leaves
// 0.
std::size_t LevelIndexFor(const std::vector<TextureRef>& levels, float drawnWidth,
                          float drawnHeight) {
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (static_cast<float>(levels[i].width) < drawnWidth ||
            static_cast<float>(levels[i].height) < drawnHeight) {
            break;
        }
        chosen = i;
    }
    return chosen;
}

// Level `index`: the one decoded ahead, else the larger level halved.
DecodedPicture NextLevel(DecodedLevels& decoded, std::size_t index, const SDL_Surface& larger) {
    if (index < decoded.size() && decoded[index]) {
        return std::move(decoded[index]);
    }
    return DecodedPicture(HalveSurface(larger), SDL_FreeSurface);
}

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    // The software renderer blends linear-scaled copies through scratch
    // surfaces; with the halved levels, nearest sampling looks as good there.
    smoothScaling_ = !IsSoftwareRenderer(renderer);
}

PictureTextures::~PictureTextures() {
    for (auto& [file, chain] : pictures_) {
        DropTextures(chain);
    }
}

// Takes the chain back to nothing made but keeps its sizes and opacity, so a later draw decodes
// the file again without learning the chain anew.
void PictureTextures::DropTextures(Chain& chain) {
    for (TextureRef& level : chain.levels) {
        SDL_DestroyTexture(level.texture);
        level.texture = nullptr;
    }
    chain.made = chain.levels.size();
    SDL_DestroyTexture(chain.fitted.texture);
    chain.fitted = {};
}

void PictureTextures::BeginFrame() {
    ++frame_;
    for (auto& [file, chain] : pictures_) {
        // An unusable chain has no levels, so usable must be tested before front(). A large
        // picture last drawn in frame 5 is kept through frame 15 and dropped as frame 16 begins,
        // along with any ordinary levels it has.
        if (chain.usable && IsLarge(chain.levels.front()) &&
            chain.lastDrawn + kFramesKeptUnseen < frame_) {
            DropTextures(chain);
        }
    }
}

// The pointer leads into the chain, whose entries a later call or BeginFrame can change: copy the
// TextureRef to keep it longer.
const TextureRef* PictureTextures::Level(const PictureAsset& picture, float drawnWidth,
                                         float drawnHeight) {
    DecodedLevels decoded;
    Chain& chain = ChainOf(picture, decoded);
    if (!chain.usable) {
        return nullptr;
    }
    chain.lastDrawn = frame_;
    const TextureRef& full = chain.levels.front();
    // The software renderer draws whole pixels: the fitted size is the drawn
    // one cut down the same way, so the texture is copied one to one.
    const int width = std::max(1, static_cast<int>(drawnWidth));
    const int height = std::max(1, static_cast<int>(drawnHeight));
    // Both directions must shrink. A 1000x800 picture drawn at 500x800 goes through the levels
    // instead and uses the full one, since halving would lose height.
    if (IsLarge(full) && width < full.width && height < full.height) {
        return Fitted(chain, picture, width, height, std::move(decoded));
    }
    const std::size_t index = LevelIndexFor(chain.levels, drawnWidth, drawnHeight);
    // Levels from chain.made on have textures, so only an index below it calls for work.
    if (index < chain.made) {
        MakeLevels(chain, index, picture, std::move(decoded));
    }
    // A level that could not be made is stood in for by the largest one made.
    const std::size_t drawn = std::max(index, chain.made);
    // With four levels, index 1 and made still 2 after a failure, level 2 is drawn. With made at 4
    // there is nothing to stand in, and the result is null.
    return drawn < chain.levels.size() ? &chain.levels[drawn] : nullptr;
}

std::optional<std::pair<int, int>> PictureTextures::FullSize(const PictureAsset& picture) {
    if (picture.width > 0 && picture.height > 0) {
        return std::pair{picture.width, picture.height};
    }
    // For a picture not seen before, this decodes the file just to learn its size. The pixels are
    // dropped on return, so a later Level that needs a texture decodes the file again.
    DecodedLevels decoded;
    const Chain& chain = ChainOf(picture, decoded);
    if (!chain.usable) {
        return std::nullopt;
    }
    return std::pair{chain.levels.front().width, chain.levels.front().height};
}

PictureTextures::Chain& PictureTextures::ChainOf(const PictureAsset& picture,
                                                 DecodedLevels& decoded) {
    // The entry goes in before decoding, so a file that fails leaves an unusable chain behind:
    // later calls find it and neither retry nor log again.
    auto [known, isNew] = pictures_.try_emplace(picture.file);
    Chain& chain = known->second;
    if (!isNew) {
        // Here decoded stays empty, which tells Fitted and MakeLevels to read the file themselves
        // if they need pixels.
        return chain;
    }
    decoded = TakeDecodedAhead(picture.file);
    if (decoded.empty()) {
        decoded.push_back(DecodePicture(picture.file));
    }
    const Decoded& full = decoded.front();
    if (!full) {
        Log::Error("cannot draw picture " + picture.path + " from '" + picture.file +
                   "': " + SDL_GetError());
        return chain;
    }
    // Halving keeps an opaque picture opaque.
    chain.levels = LevelSizes(full->w, full->h, IsOpaque(*full));
    // One past the last level means that none has a texture yet.
    chain.made = chain.levels.size();
    chain.usable = true;
    return chain;
}

const TextureRef* PictureTextures::Fitted(Chain& chain, const PictureAsset& picture, int width,
                                          int height, DecodedLevels decoded) {
    // Only an exact match in whole pixels is reused; a new drawn size means decoding and scaling
    // again.
    if (chain.fitted.texture != nullptr && chain.fitted.width == width &&
        chain.fitted.height == height) {
        return &chain.fitted;
    }
    Decoded full = decoded.empty() || !decoded.front() ? DecodePicture(picture.file)
                                                       : std::move(decoded.front());
    if (!full) {
        return nullptr;
    }
    // The stretch needs both surfaces in the same pixel format, so the target takes its format
    // from the source.
    const Decoded scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, full->format->format),
                         SDL_FreeSurface);
    if (!scaled || SDL_SoftStretchLinear(full.get(), nullptr, scaled.get(), nullptr) != 0) {
        return nullptr;
    }
    full.reset();  // before the texture takes its copy: one full picture at a time
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, scaled.get());
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, smoothScaling_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The old texture goes only once its replacement exists, so a failure above leaves the chain
    // as it was. The fresh serial makes frame comparison see the change even if the new texture
    // lands at the old address.
    SDL_DestroyTexture(chain.fitted.texture);
    chain.fitted = {texture, TextureRef::NextSerial(), width, height, chain.levels.front().opaque};
    return &chain.fitted;
}

// Levels from `from` up to the first one already made; all of them or none,
// so the made levels stay one unbroken run down to the smallest.
void PictureTextures::MakeLevels(Chain& chain, std::size_t from, const PictureAsset& picture,
                                 DecodedLevels decoded) {
    if (decoded.empty()) {
        decoded.push_back(DecodePicture(picture.file));
    }
    Decoded surface = std::move(decoded.front());
    for (std::size_t i = 1; i <= from && surface; ++i) {
        // The assignment frees the larger surface only after NextLevel has finished reading it.
        surface = NextLevel(decoded, i, *surface);
    }
    std::vector<SDL_Texture*> made;
    for (std::size_t i = from; i < chain.made && surface; ++i) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
        if (texture == nullptr) {
            break;
        }
        SDL_SetTextureScaleMode(texture,
                                smoothScaling_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        made.push_back(texture);
        // The level at chain.made already has a texture or lies past the end, so no surface is
        // prepared for it.
        if (i + 1 < chain.made) {
            surface = NextLevel(decoded, i + 1, *surface);
        }
    }
    // A failed halving or a failed texture both show up as a short count. From level 1 with made
    // at 4, three textures are due; with fewer, those made are destroyed and the chain stays
    // untouched.
    if (made.size() != chain.made - from) {
        for (SDL_Texture* texture : made) {
            SDL_DestroyTexture(texture);
        }
        return;
    }
    for (std::size_t i = from; i < chain.made; ++i) {
        chain.levels[i].texture = made[i - from];
        chain.levels[i].serial = TextureRef::NextSerial();
    }
    chain.made = from;
}

}  // namespace engine::sdl
