/*
 * Moves pixels between PNG files and SDL surfaces through libpng's simplified interface, which
 * converts to and from one fixed 32-bit layout. Reading takes two steps because the surface can be
 * sized only after the header has given width and height. Both directions leave the reason for a
 * failure in SDL's error text.
 */
#include "platform/sdl/PngFile.h"

#include <SDL2/SDL.h>
#include <png.h>

namespace engine::sdl {
namespace {

// kPngSurfaceFormat's bytes in memory.
constexpr png_uint_32 kPngLayout =
    SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

// The simplified calls expect a zeroed image with its version set.
png_image Unopened() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return image;
}

void Fail(const std::string& file, const png_image& image) {
    SDL_SetError("'%s' is not a readable PNG: %s", file.c_str(), image.message);
}

}  // namespace

SDL_Surface* ReadPng(const std::string& file) {
    png_image image = Unopened();
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        Fail(file, image);
        return nullptr;
    }
    image.format = kPngLayout;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(image.width), static_cast<int>(image.height), 32, kPngSurfaceFormat);
    if (surface == nullptr) {
        // Giving up between the two read steps leaves libpng's state open, so it is freed by hand;
        // the finishing call frees it itself, even when it fails.
        png_image_free(&image);
        return nullptr;
    }
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
        Fail(file, image);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool WritePng(SDL_Surface& surface, const std::string& file) {
    // The layout handed to libpng is fixed, so pixels in another format would be misread. They are
    // refused before the file is touched.
    if (surface.format->format != kPngSurfaceFormat) {
        SDL_SetError("cannot write '%s': the surface is not in the PNG writer's format",
                     file.c_str());
        return false;
    }
    png_image image = Unopened();
    image.format = kPngLayout;
    image.width = static_cast<png_uint_32>(surface.w);
    image.height = static_cast<png_uint_32>(surface.h);
    if (png_image_write_to_file(&image, file.c_str(), 0, surface.pixels, surface.pitch, nullptr) ==
        0) {
        SDL_SetError("cannot write '%s': %s", file.c_str(), image.message);
        return false;
    }
    return true;
}

}  // namespace engine::sdl
