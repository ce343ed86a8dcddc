#include "platform/sdl/PictureDecoding.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/GameObject.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SurfaceHalving.h"
#include "platform/ui/Image.h"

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
            decoded.emplace(file, AllLevels(std::move(surface)));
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

}  // namespace

DecodedPicture DecodePicture(const std::string& file) {
    return Owned(ReadPng(file));
}

std::vector<std::string> PicturesShown(const GameObject& root) {
    std::vector<std::string> files;
    for (const Image* image : root.GetComponentsInChildren<Image>()) {
        if (image->IsActiveAndEnabled() && image->picture && !image->picture->file.empty() &&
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
