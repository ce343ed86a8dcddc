#include "platform/sdl/Backdrop.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/sdl/QuadGeometry.h"

namespace engine::sdl {
namespace {

// How many commands two lists for the same window begin with alike.
std::size_t SharedLayers(const DrawList& a, const DrawList& b) {
    if (a.windowWidth != b.windowWidth || a.windowHeight != b.windowHeight ||
        !(a.canvasArea == b.canvasArea)) {
        return 0;
    }
    const auto differs =
        std::mismatch(a.commands.begin(), a.commands.end(), b.commands.begin(), b.commands.end());
    return static_cast<std::size_t>(differs.first - a.commands.begin());
}

// Keeping layers pays when they blend or scale over a fair share of the
// window; opaque fills are cheaper to draw than the copy that would replace them.
bool WorthKeeping(const DrawList& list, std::size_t count) {
    const PixelRect window{0, 0, list.windowWidth, list.windowHeight};
    long long blended = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const DrawCommand& command = list.commands[i];
        if (command.texture.texture == nullptr && command.color.a == 255) {
            continue;
        }
        const PixelRect area =
            Intersection(Intersection(BoundingBox(command.corners), command.clip), window);
        blended += static_cast<long long>(area.w) * area.h;
    }
    return blended * 4 >= static_cast<long long>(window.w) * window.h;
}

}  // namespace

Backdrop::Backdrop(SDL_Renderer* renderer) : renderer_(renderer) {}

Backdrop::~Backdrop() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
}

std::size_t Backdrop::Draw(const DrawList& list, const DrawLayers& drawLayers) {
    const std::size_t settled = Settled(list);
    if (!Shows(list) || settled > shown_.commands.size()) {
        shown_.commands.clear();
        if (settled == 0 || !WorthKeeping(list, settled) || !Redraw(list, settled, drawLayers)) {
            return 0;
        }
    }
    const SDL_Rect whole{0, 0, shown_.windowWidth, shown_.windowHeight};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, nullptr, &whole);
    return shown_.commands.size();
}

std::size_t Backdrop::Settled(const DrawList& list) {
    sharedCounts_[nextCount_] = SharedLayers(list, last_);
    nextCount_ = (nextCount_ + 1) % sharedCounts_.size();
    last_ = list;
    return *std::min_element(sharedCounts_.begin(), sharedCounts_.end());
}

bool Backdrop::Shows(const DrawList& list) const {
    return !shown_.commands.empty() && SharedLayers(list, shown_) == shown_.commands.size();
}

bool Backdrop::Redraw(const DrawList& list, std::size_t count, const DrawLayers& drawLayers) {
    if (texture_ == nullptr || width_ != list.windowWidth || height_ != list.windowHeight) {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     list.windowWidth, list.windowHeight);
        width_ = texture_ != nullptr ? list.windowWidth : 0;
        height_ = texture_ != nullptr ? list.windowHeight : 0;
        if (texture_ == nullptr) {
            return false;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        return false;
    }
    drawLayers(list, count);
    SDL_SetRenderTarget(renderer_, target);
    shown_.windowWidth = list.windowWidth;
    shown_.windowHeight = list.windowHeight;
    shown_.canvasArea = list.canvasArea;
    shown_.commands.assign(list.commands.begin(),
                           list.commands.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

}  // namespace engine::sdl
