/*
 * Checks the textures kept for pictures and texts, and the surface halving. HalveSurface is tested
 * on bare surfaces, while the caches draw on a software renderer over a 64 by 64 surface, so no
 * window is needed. The caches count time in frames through BeginFrame, and lookups mark what is
 * in use. The tests tell a kept texture from a remade one by comparing its serial or the whole
 * TextureRef.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/PictureTextures.h"
#include "platform/sdl/SurfaceHalving.h"
#include "platform/sdl/TextTextures.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using engine::Color32;

// One opaque pixel of four gives alpha 255 / 4, rounded to 64, while the colour stays 200, 100,
// 40. A plain average would darken it to 50, 25, 10.
TEST(HalveSurface, AveragesByAlphaSoTransparentPixelsAddNoColour) {
    sdltest::Surface source = sdltest::MakeSurface(2, 2);
    SDL_FillRect(source.get(), nullptr, 0);  // transparent black
    sdltest::FillRect(source.get(), 0, 0, 1, 1, {200, 100, 40, 255});
    sdltest::Surface half(engine::sdl::HalveSurface(*source));
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->w, 1);
    const Color32 pixel = sdltest::PixelAt(half.get(), 0, 0);
    EXPECT_EQ(pixel, (Color32{200, 100, 40, 64}));
}

TEST(HalveSurface, KeepsTheByteOrderOfPicturesWithAlphaOnTop) {
    sdltest::Surface source(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888));
    // Red and blue differ widely, so mixing up the channel order would show.
    sdltest::FillRect(source.get(), 0, 0, 2, 2, {10, 20, 200, 255});
    sdltest::Surface half(engine::sdl::HalveSurface(*source));
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888));
    EXPECT_EQ(sdltest::PixelAt(half.get(), 0, 0), (Color32{10, 20, 200, 255}));
}

// Width 5 halves to 2, and height 1 would halve to 0 but is held at 1. A 24-bit surface has no
// alpha to weigh by and gives null.
TEST(HalveSurface, KeepsAtLeastOnePixelAndRefusesOtherFormats) {
    sdltest::Surface thin = sdltest::MakeSurface(5, 1);
    sdltest::Surface half(engine::sdl::HalveSurface(*thin));
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->w, 2);
    EXPECT_EQ(half->h, 1);
    sdltest::Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_EQ(engine::sdl::HalveSurface(*rgb), nullptr);
}

class TextureCacheTest : public testsupport::EngineFixture {
protected:
    TextureCacheTest()
        : target_(sdltest::MakeSurface(64, 64)),
          renderer_(SDL_CreateSoftwareRenderer(target_.get())) {}
    // The renderer draws into target_, so it goes first: members are destroyed after this body has
    // run. The initialisers also need target_ declared before renderer_.
    ~TextureCacheTest() override { SDL_DestroyRenderer(renderer_); }

    test_support::TempDirectory temp_;
    sdltest::Surface target_;
    SDL_Renderer* renderer_;
};

TEST_F(TextureCacheTest, PicksTheSmallestLevelThatStillCoversTheDrawnSize) {
    engine::PictureAsset picture;
    picture.path = "Sprites/Card";
    picture.file = sdltest::WritePicture(temp_.Path() / "card.png", 256, 256, {255, 0, 0, 255},
                                         {0, 0, 255, 255});
    engine::sdl::PictureTextures pictures(renderer_);
    struct Case {
        float drawn;
        int level;
    };
    // Halving 256 gives 128, 64, 32 and 16. Drawn at 70, level 64 is too small, so 128 is used;
    // 129 needs the full 256. A size of 600 exceeds the picture and still gets 256, and 3 gets 16
    // although a smaller level would cover it.
    for (const Case c :
         {Case{70, 128}, Case{128, 128}, Case{129, 256}, Case{600, 256}, Case{3, 16}}) {
        const engine::sdl::TextureRef* level = pictures.Level(picture, c.drawn, c.drawn);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->width, c.level) << "drawn at " << c.drawn;
    }
    EXPECT_EQ(pictures.FullSize(picture), (std::pair{256, 256}));
}

// A map's island: one texture of the drawn size, made when first drawn and
// given back once it has been out of sight for a few frames.
TEST_F(TextureCacheTest, ALargePictureIsMadeAtItsDrawnSizeAndGoesWhenOutOfSight) {
    engine::PictureAsset island;
    island.path = "Sprites/Islands/Test";
    island.file = sdltest::WritePicture(temp_.Path() / "island.png", 720, 1168, {40, 160, 60, 255},
                                        {240, 220, 170, 255});
    engine::sdl::PictureTextures pictures(renderer_);
    pictures.BeginFrame();
    // The fractions are dropped, and the size is not one of the halved levels: 720 would halve to
    // 360.
    const engine::sdl::TextureRef* drawn = pictures.Level(island, 540.6F, 876.2F);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ((std::pair{drawn->width, drawn->height}), (std::pair{540, 876}));
    // Copied out, so the later comparisons do not read through a pointer whose texture may be
    // gone.
    const std::uint64_t made = drawn->serial;

    // Five frames without a lookup must not drop the texture; the 30 further on must.
    for (int frame = 0; frame < 5; ++frame) {
        pictures.BeginFrame();
    }
    EXPECT_EQ(pictures.Level(island, 540, 876)->serial, made) << "kept while briefly unseen";
    for (int frame = 0; frame < 30; ++frame) {
        pictures.BeginFrame();
    }
    const engine::sdl::TextureRef* again = pictures.Level(island, 540, 876);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->serial, made) << "made anew after it was given back";
    // The drawn size exceeds 720 by 1168, so nothing is scaled up in the cache.
    EXPECT_EQ(pictures.Level(island, 800, 1300)->width, 720) << "drawn larger: the full picture";
}

TEST_F(TextureCacheTest, KeepsEveryTextDrawnThisFrameAndDropsTheLeastRecentOnesLater) {
    // The limit is 2, yet three texts used in one frame must all stay, since their textures may
    // still be waiting to be drawn.
    engine::sdl::TextTextures texts(renderer_, 2);
    const auto style = [](const char* text) {
        engine::sdl::TextStyle s;
        s.text = text;
        s.pixelSize = 20;
        return s;
    };
    std::vector<engine::sdl::TextureRef> drawn;
    for (const char* text : {"one", "two", "three"}) {
        const auto* texture = texts.Find(style(text));
        ASSERT_NE(texture, nullptr);
        drawn.push_back(*texture);
    }
    EXPECT_EQ(texts.size(), 3u);
    // This lookup also makes "one" more recent than "two", which is now the oldest.
    EXPECT_EQ(*texts.Find(style("one")), drawn[0]);  // still the same texture

    texts.BeginFrame();
    // In the new frame "three" is used again and "four" is added. The limit of 2 then pushes out
    // "one" and "two", which this frame has not used.
    texts.Find(style("three"));
    texts.Find(style("four"));
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(*texts.Find(style("three")), drawn[2]);
    EXPECT_FALSE(*texts.Find(style("two")) == drawn[1]);  // rendered anew
}

TEST_F(TextureCacheTest, GivesNothingForEmptyTexts) {
    engine::sdl::TextTextures texts(renderer_);
    engine::sdl::TextStyle empty;
    empty.pixelSize = 20;
    // Null here means there is nothing to draw and is no failure, so the log must stay free of
    // errors.
    EXPECT_EQ(texts.Find(empty), nullptr);
    EXPECT_TRUE(log_.errors.empty());
}

}  // namespace
