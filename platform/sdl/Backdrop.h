#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "platform/sdl/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// The bottom layers of the frame that stayed as they were for some frames,
// kept drawn in a texture of the window's size, for the software renderer:
// one opaque copy of that texture costs far less than blending its large
// translucent layers anew each frame. Layers above them are drawn as usual.
class Backdrop {
public:
    // Frames a layer must stay as it is before it is kept: a layer that moves
    // on most frames but not all (game steps and frames beat against each
    // other) would otherwise be kept and dropped again and again.
    static constexpr std::size_t kSettlingFrames = 8;

    // Draws the list's commands from begin to end onto the current target,
    // clearing it first when begin is 0.
    using DrawLayers =
        std::function<void(const DrawList& list, std::size_t begin, std::size_t end)>;

    explicit Backdrop(SDL_Renderer* renderer);
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Puts the list's first commands onto the target from the kept texture,
    // and tells how many commands that covered; 0 when the layers the list
    // shares with the last frames' are not worth keeping, and the target is
    // untouched. Layers that settled since are drawn onto the texture through
    // drawLayers, all of them anew when one it shows has changed.
    std::size_t Draw(const DrawList& list, const DrawLayers& drawLayers);

    // How many first commands the list shares with each of the last frames'.
    std::size_t Settled(const DrawList& list);
    bool Shows(const DrawList& list) const;
    bool DrawOnto(const DrawList& list, std::size_t begin, std::size_t end,
                  const DrawLayers& drawLayers);
    bool Fits(const DrawList& list) const;
    bool Remake(int width, int height);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    DrawList shown_;  // the layers the texture shows; none when it shows nothing of use
    DrawList last_;
    std::array<std::size_t, kSettlingFrames> sharedCounts_{};  // with the frame before, per frame
    std::size_t nextCount_ = 0;
};

}  // namespace engine::sdl
