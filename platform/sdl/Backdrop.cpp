/*
 * Spares the renderer from redrawing the bottom layers of a frame while they stay the same, by
 * keeping them in a texture. Draw compares each list with the one before, extends or rebuilds the
 * texture when more layers have settled, and copies it onto the target. The caller then draws the
 * commands from the returned count on. What the texture holds is recorded in shown_, whose
 * commands are cleared whenever the texture can't be used.
 */
#include "platform/sdl/Backdrop.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/sdl/QuadGeometry.h"

namespace engine::sdl {
namespace {

// How many commands two lists for the same window begin with alike.
std::size_t SharedLayers(const DrawList& a, const DrawList& b) {
    // Another window size or canvas area means nothing is shared, even if the commands are equal.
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
        // Untextured and fully opaque, so a plain fill. Overlapping layers that do count are each
        // added in full.
        if (command.texture.texture == nullptr && command.color.a == 255) {
            continue;
        }
        const PixelRect area =
            Intersection(Intersection(BoundingBox(command.corners), command.clip), window);
        blended += static_cast<long long>(area.w) * area.h;
    }
    // At least a quarter of the window: 800 by 600 has 480000 pixels, so 120000 blended ones are
    // enough.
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
    // Must run on every frame, even if nothing gets kept, because it also records the list for the
    // next comparison.
    const std::size_t settled = Settled(list);
    const std::size_t shown = Shows(list) ? shown_.commands.size() : 0;
    if (settled > shown) {
        if (!WorthKeeping(list, settled) || !DrawOnto(list, shown, settled, drawLayers)) {
            shown_.commands.clear();
            return 0;
        }
    } else if (shown == 0) {
        shown_.commands.clear();
        return 0;
    }
    const SDL_Rect whole{0, 0, shown_.windowWidth, shown_.windowHeight};
    // The layers drawn before may have left a clip rectangle, which would cut off the copy.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, nullptr, &whole);
    return shown_.commands.size();
}

// The smallest of the last eight counts is the number of leading commands that no frame in that
// span changed. Counts of 8, 8, 3 and 8 among them give 3. The slots start at 0 and the first
// frame has no predecessor to share with, so nothing settles before the ninth call.
std::size_t Backdrop::Settled(const DrawList& list) {
    sharedCounts_[nextCount_] = SharedLayers(list, last_);
    nextCount_ = (nextCount_ + 1) % sharedCounts_.size();
    last_ = list;
    return *std::min_element(sharedCounts_.begin(), sharedCounts_.end());
}

bool Backdrop::Shows(const DrawList& list) const {
    return !shown_.commands.empty() && SharedLayers(list, shown_) == shown_.commands.size();
}

bool Backdrop::DrawOnto(const DrawList& list, std::size_t begin, std::size_t end,
                        const DrawLayers& drawLayers) {
    // Only a redraw from the first layer may replace the texture. With a later begin, the new
    // layers go on top of those it already shows.
    if (begin == 0 && !Fits(list) && !Remake(list.windowWidth, list.windowHeight)) {
        return false;
    }
    // The previous target is put back afterwards, since Draw copies the texture onto it.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        return false;
    }
    drawLayers(list, begin, end);
    SDL_SetRenderTarget(renderer_, target);
    shown_.windowWidth = list.windowWidth;
    shown_.windowHeight = list.windowHeight;
    shown_.canvasArea = list.canvasArea;
    shown_.commands.assign(list.commands.begin(),
                           list.commands.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

bool Backdrop::Fits(const DrawList& list) const {
    return texture_ != nullptr && width_ == list.windowWidth && height_ == list.windowHeight;
}

bool Backdrop::Remake(int width, int height) {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 width, height);
    width_ = texture_ != nullptr ? width : 0;
    height_ = texture_ != nullptr ? height : 0;
    if (texture_ != nullptr) {
        // Without blending the copy overwrites the target, whatever alpha the texture holds.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    return texture_ != nullptr;
}

}  // namespace engine::sdl
