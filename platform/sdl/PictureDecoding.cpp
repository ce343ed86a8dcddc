#include "platform/sdl/PictureDecoding.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <future>
#include <map>
#include <utility>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace engine::sdl {
namespace {

DecodedPicture Owned(SDL_Surface* surface) {
    return DecodedPicture(surface, SDL_FreeSurface);
}

using Decodes = std::map<std::string, DecodedPicture>;

Decodes DecodeAll(const std::vector<std::string>& files) {
    Decodes decoded;
    for (const std::string& file : files) {
        if (DecodedPicture surface = DecodePicture(file)) {
            decoded.emplace(file, std::move(surface));
        }
    }
    return decoded;
}

// The helper's work while it runs, then its results until they are taken.
struct Ahead {
    std::future<Decodes> working;
    Decodes done;

    Decodes& Results() {
        if (working.valid()) {
            done = working.get();
        }
        return done;
    }
};

Ahead& ahead() {
    static Ahead state;
    return state;
}

}  // namespace

DecodedPicture DecodePicture(const std::string& file) {
    DecodedPicture loaded = Owned(IMG_Load(file.c_str()));
    if (!loaded) {
        return loaded;
    }
    const Uint32 format = loaded->format->format;
    if ((format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) &&
        !SDL_MUSTLOCK(loaded.get())) {
        return loaded;
    }
    return Owned(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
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
    ahead().working =
        std::async(std::launch::async, [files = std::move(files)] { return DecodeAll(files); });
}

DecodedPicture TakeDecodedAhead(const std::string& file) {
    Decodes& results = ahead().Results();
    auto found = results.find(file);
    if (found == results.end()) {
        return Owned(nullptr);
    }
    DecodedPicture taken = std::move(found->second);
    results.erase(found);
    return taken;
}

void DropDecodedAhead() {
    ahead().Results().clear();
}

}  // namespace engine::sdl
