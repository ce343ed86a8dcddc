/*
 * Checks that pictures survive being written as PNG and read again, and that failures say why. A
 * generated gradient goes through WritePng into a temporary folder and comes back through ReadPng
 * and, as an independent witness, through SDL_image. The last test feeds both functions what they
 * must refuse and looks for the file's name in SDL's error text.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/sdl/PngFile.h"
#include "sdl/SdlTestSupport.h"
#include "support/TempDirectory.h"

namespace {

using engine::Color32;
using engine::sdl::ReadPng;
using engine::sdl::WritePng;

// Every alpha from clear to opaque, with colours that tell the channels apart.
sdltest::Surface Gradient() {
    sdltest::Surface surface = sdltest::MakeSurface(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Alpha x + 16 * y takes each value from 0 at (0, 0) to 255 at (15, 15) once. Red and
            // green stop at 15 * 16 = 240, so no cast wraps.
            sdltest::FillRect(surface.get(), x, y, 1, 1,
                              {static_cast<Uint8>(x * 16), static_cast<Uint8>(y * 16), 200,
                               static_cast<Uint8>(x + 16 * y)});
        }
    }
    return surface;
}

// The sizes are compared first so that the loops stay inside both surfaces. A failed ASSERT leaves
// this helper but not the calling test, and stops at the first pixel that differs.
void ExpectSamePixels(SDL_Surface* expected, SDL_Surface* actual) {
    ASSERT_EQ(actual->w, expected->w);
    ASSERT_EQ(actual->h, expected->h);
    for (int y = 0; y < expected->h; ++y) {
        for (int x = 0; x < expected->w; ++x) {
            ASSERT_EQ(sdltest::PixelAt(actual, x, y), sdltest::PixelAt(expected, x, y))
                << "at " << x << ", " << y;
        }
    }
}

class PngFileTest : public ::testing::Test {
protected:
    std::string File(const char* name) const { return (temp_.Path() / name).string(); }
    test_support::TempDirectory temp_;
};

// A second decoder is needed because a writer and a reader that made the same mistake, such as
// swapping two channels, would still agree with each other.
TEST_F(PngFileTest, WrittenPixelsReadBackUnchangedHereAndByAnotherDecoder) {
    const sdltest::Surface gradient = Gradient();
    const std::string file = File("gradient.png");
    ASSERT_TRUE(WritePng(*gradient, file)) << SDL_GetError();

    const sdltest::Surface read(ReadPng(file));
    ASSERT_NE(read, nullptr) << SDL_GetError();
    EXPECT_EQ(read->format->format, engine::sdl::kPngSurfaceFormat);
    ExpectSamePixels(gradient.get(), read.get());
    const sdltest::Surface other(IMG_Load(file.c_str()));
    ASSERT_NE(other, nullptr) << IMG_GetError();
    ExpectSamePixels(gradient.get(), other.get());
}

TEST_F(PngFileTest, APictureWithoutAlphaReadsOpaque) {
    // A 24-bit surface has no alpha channel, so the 255 expected below cannot come from its
    // pixels.
    const sdltest::Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 10, 120, 230));
    const std::string file = File("rgb.png");
    ASSERT_EQ(IMG_SavePNG(rgb.get(), file.c_str()), 0) << IMG_GetError();

    const sdltest::Surface read(ReadPng(file));
    ASSERT_NE(read, nullptr) << SDL_GetError();
    EXPECT_EQ(sdltest::PixelAt(read.get(), 3, 1), (Color32{10, 120, 230, 255}));
}

TEST_F(PngFileTest, WhatCannotBeReadOrWrittenIsRefusedWithItsReason) {
    const std::string text = File("notes.png");
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // ReadPng opens it.
    std::ofstream(text) << "not a picture";
    const sdltest::Surface truncated = Gradient();
    const std::string cut = File("cut.png");
    ASSERT_TRUE(WritePng(*truncated, cut));
    // Half the file still begins as a PNG, so this case fails on the missing rest and not on an
    // unknown format.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);

    for (const std::string& file : {text, cut, File("missing.png")}) {
        // Cleared so that the message examined below belongs to this read and not to an earlier
        // failure.
        SDL_ClearError();
        EXPECT_EQ(ReadPng(file), nullptr) << file;
        EXPECT_NE(std::string(SDL_GetError()).find(file), std::string::npos) << SDL_GetError();
    }

    // The folder can be written to here; it is the 24-bit format that WritePng turns down.
    const sdltest::Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_FALSE(WritePng(*rgb, File("rgb.png")));
    EXPECT_FALSE(WritePng(*Gradient(), File("no-such-folder/shot.png")));
    EXPECT_NE(std::string(SDL_GetError()).find("no-such-folder"), std::string::npos);
}

}  // namespace
