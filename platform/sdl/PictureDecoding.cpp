#include "platform/sdl/PictureDecoding.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/GameObject.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SurfaceHalving.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectGeometry.h"

namespace engine::sdl {
namespace {

DecodedPicture Owned(SDL_Surface* surface) {
    return DecodedPicture(surface, SDL_FreeSurface);
}

using Decodes = std::map<std::string, DecodedLevels>;

// Stops at a level that cannot be halved, leaving the rest to the drawing.
DecodedLevels AllLevels(DecodedPicture full) {
    DecodedLevels levels;
    levels.push_back(std::move(full));
    while (levels.back() && HasHalvedLevel(levels.back()->w, levels.back()->h)) {
        levels.push_back(Owned(HalveSurface(*levels.back())));
    }
    if (!levels.back()) {
        levels.pop_back();
    }
    return levels;
}

Decodes DecodeAll(const std::vector<std::string>& files) {
    Decodes decoded;
    for (const std::string& file : files) {
        if (DecodedPicture surface = DecodePicture(file)) {
            if (FitsToDrawnSize(surface->w, surface->h)) {
                DecodedLevels full;
                full.push_back(std::move(surface));
                decoded.emplace(file, std::move(full));
            } else {
                decoded.emplace(file, AllLevels(std::move(surface)));
            }
        }
    }
    return decoded;
}

// The helper's files and results: the helper alone touches them until it has
// been waited for. It is an SDL thread, so that SDL frees what it keeps for the
// thread (its error text) when the thread ends.
struct Ahead {
    SDL_Thread* helper = nullptr;
    std::vector<std::string> files;
    Decodes decoded;

    Decodes& Results() {
        if (helper != nullptr) {
            SDL_WaitThread(std::exchange(helper, nullptr), nullptr);
        }
        return decoded;
    }
};

Ahead& ahead() {
    static Ahead state;
    return state;
}

int DecodeFilesAhead(void* state) {
    Ahead& work = *static_cast<Ahead*>(state);
    work.decoded = DecodeAll(work.files);
    return 0;
}

struct CanvasBox {
    float left, bottom, right, top;
};

CanvasBox BoxOf(const GameObject& object) {
    const auto corners = PlacementOf(object).CanvasCorners();
    CanvasBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& corner : corners) {
        box = {std::min(box.left, corner.x), std::min(box.bottom, corner.y),
               std::max(box.right, corner.x), std::max(box.top, corner.y)};
    }
    return box;
}

// Boxes that only touch share nothing to show.
bool Apart(const CanvasBox& a, const CanvasBox& b) {
    return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
}

// On the canvas and inside every mask above it: a tall scroll view's content
// out of sight is left to be decoded when it comes into view.
bool InSight(const GameObject& object) {
    const CanvasBox box = BoxOf(object);
    if (Apart(box, {0, 0, kCanvasSize.x, kCanvasSize.y})) {
        return false;
    }
    for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
        const auto* mask = up->GetComponent<Mask>();
        if (mask != nullptr && mask->IsActiveAndEnabled() && Apart(box, BoxOf(*up))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool FitsToDrawnSize(int width, int height) {
    constexpr long long kFittedPixels = 512LL * 512;
    return static_cast<long long>(width) * height > kFittedPixels;
}

DecodedPicture DecodePicture(const std::string& file) {
    return Owned(ReadPng(file));
}

std::vector<std::string> PicturesShown(const GameObject& root) {
    std::vector<std::string> files;
    for (const Image* image : root.GetComponentsInChildren<Image>()) {
        if (image->IsActiveAndEnabled() && image->picture && !image->picture->file.empty() &&
            InSight(image->gameObject()) &&
            std::find(files.begin(), files.end(), image->picture->file) == files.end()) {
            files.push_back(image->picture->file);
        }
    }
    return files;
}

void DecodeAhead(std::vector<std::string> files) {
    DropDecodedAhead();
    Ahead& state = ahead();
    state.files = std::move(files);
    state.helper = SDL_CreateThread(DecodeFilesAhead, "decode ahead", &state);
    if (state.helper == nullptr) {
        state.files.clear();  // the first frame decodes them itself
    }
}

DecodedLevels TakeDecodedAhead(const std::string& file) {
    Decodes& results = ahead().Results();
    auto found = results.find(file);
    if (found == results.end()) {
        return {};
    }
    DecodedLevels taken = std::move(found->second);
    results.erase(found);
    return taken;
}

void DropDecodedAhead() {
    ahead().Results().clear();
}

}  // namespace engine::sdl
