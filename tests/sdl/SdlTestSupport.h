/*
 * Helpers shared by the SDL tests: a scoped environment variable, an owning surface type, and
 * functions that paint test pictures, place objects and compare pixels. Tests usually write a
 * picture with WritePicture, have the engine draw it, then read the result with PixelAt and judge
 * it with IsBlack or Near. Both comparisons ignore alpha and allow small differences, because
 * scaling and blending can shift a channel slightly.
 */
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Color32.
// The casts print the 8-bit channels as numbers and not as characters.
inline void PrintTo(const Color32& c, std::ostream* out) {
    *out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace sdltest {

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied first, because setenv may
    // invalidate the pointer from getenv.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty optional means the variable was unset before, which differs from being set to
        // an empty string.
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

inline Surface MakeSurface(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// The coordinates are not checked, so they must lie inside the surface.
inline engine::Color32 PixelAt(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    SDL_LockSurface(surface);
    // Steps by pitch and not by width, since rows may carry padding bytes.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    engine::Color32 color;
    SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

inline void FillRect(SDL_Surface* surface, int x, int y, int w, int h, engine::Color32 c) {
    const SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
}

// A picture file whose top half has one colour and bottom half another, so
// that orientation shows in what is drawn.
inline std::filesystem::path WritePicture(const std::filesystem::path& file, int width, int height,
                                          engine::Color32 top, engine::Color32 bottom) {
    Surface surface = MakeSurface(width, height);
    FillRect(surface.get(), 0, 0, width, height / 2, top);
    // With an odd height the bottom half takes the spare row: 5 rows split into 2 and 3.
    FillRect(surface.get(), 0, height / 2, width, height - height / 2, bottom);
    IMG_SavePNG(surface.get(), file.c_str());
    return file;
}

// Places an object by the centre of its rectangle in canvas units, anchored
// at the parent's bottom-left corner.
inline void Place(engine::GameObject& object, float centreX, float centreY, float width,
                  float height) {
    engine::RectTransform& rect = object.rect();
    // With both anchors on one point, size is the full extent and not an addition to the parent's.
    // A 600 wide object at x 720 covers 420 to 1020.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    rect.position = {centreX, centreY, 0};
    rect.size = {width, height};
}

inline bool IsBlack(engine::Color32 c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

// Each colour channel may differ by the tolerance, inclusive: 250 matches 244 but not 243.
inline bool Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 6) {
    const auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(actual.r, expected.r) && close(actual.g, expected.g) &&
           close(actual.b, expected.b);
}

}  // namespace sdltest
