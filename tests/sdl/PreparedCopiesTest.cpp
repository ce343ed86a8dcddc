/*
 * Checks the cache of textures scaled and tinted beforehand against what SDL's software renderer
 * draws directly. The fixture owns an 80 x 60 surface, a renderer that draws on it and the
 * textures made for a test. The comparing tests draw the same rectangle twice on the same
 * background, once directly and once from the copy, and compare the pixels read back. The others
 * look at which copies are kept, at their opaque flag and at the renderer's state.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl/PreparedCopies.h"
#include "sdl/SdlTestSupport.h"

namespace {

using engine::Color32;
using engine::sdl::PreparedCopies;
using engine::sdl::TextureRef;

constexpr Color32 kWhite{255, 255, 255, 255};

class PreparedCopiesTest : public ::testing::Test {
protected:
    // The renderer draws into target_, so the surface has to exist first; the order in which the
    // members are declared ensures that.
    PreparedCopiesTest()
        : target_(sdltest::MakeSurface(80, 60)),
          renderer_(SDL_CreateSoftwareRenderer(target_.get())) {}
    // Textures go before the renderer, because destroying a renderer also frees its textures. The
    // surface, a member, outlives both. A PreparedCopies is local to its test, so it is gone by
    // now.
    ~PreparedCopiesTest() override {
        for (SDL_Texture* texture : made_) {
            SDL_DestroyTexture(texture);
        }
        SDL_DestroyRenderer(renderer_);
    }

    // A 64 x 48 picture with colour and alpha ramps, so any sampling or
    // tinting fault shows.
    TextureRef Ramps(bool opaque) {
        sdltest::Surface surface = sdltest::MakeSurface(64, 48);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                // The translucent ramp wraps past 255: at (63, 47) it is 252 + 47 = 299, which
                // becomes 43. The colour ramps stay in range, red ending at 252, green at 235 and
                // blue at 129.
                const Uint8 alpha = opaque ? 255 : static_cast<Uint8>((x * 4 + y) % 256);
                sdltest::FillRect(surface.get(), x, y, 1, 1,
                                  {static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 5),
                                   static_cast<Uint8>(255 - x * 2), alpha});
            }
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
        made_.push_back(texture);
        return {texture, TextureRef::NextSerial(), 64, 48, opaque};
    }
    void DrawOn(const SDL_Rect& at, SDL_Texture* texture, Color32 tint) {
        // Repaints the whole target, so what the previous call drew cannot show through a
        // translucent texture.
        sdltest::FillRect(target_.get(), 0, 0, 80, 60, {30, 90, 160, 255});
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Colour and alpha modulation stay with a texture until changed, so both are set on every
        // call; white with full alpha leaves the texture as it is.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopy(renderer_, texture, nullptr, &at);
        // The renderer may queue its commands; presenting carries them out before Pixels reads the
        // surface.
        SDL_RenderPresent(renderer_);
    }
    // Rows follow one another from the top, so index i is the pixel (i % 80, i / 80) that the
    // failure messages name.
    std::vector<Color32> Pixels() {
        std::vector<Color32> pixels;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 80; ++x) {
                pixels.push_back(sdltest::PixelAt(target_.get(), x, y));
            }
        }
        return pixels;
    }

    sdltest::Surface target_;
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> made_;
};

TEST_F(PreparedCopiesTest, DrawnOneToOneACopyLooksLikeTheTextureScaledAndTinted) {
    const TextureRef ramps = Ramps(false);
    PreparedCopies copies(renderer_);
    const Color32 tint{200, 120, 255, 180};
    // Shrinking 64 x 48 to 41 x 30 is no whole ratio, so the sampling has to match as well as the
    // tint.
    const SDL_Rect at{7, 5, 41, 30};
    const TextureRef* copy = copies.Find(ramps, at.w, at.h, tint);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width, at.w);
    EXPECT_EQ(copy->height, at.h);

    DrawOn(at, ramps.texture, tint);
    const std::vector<Color32> direct = Pixels();
    // The tint is already in the copy; drawing it with the tint again would apply it twice.
    DrawOn(at, copy->texture, kWhite);
    const std::vector<Color32> prepared = Pixels();
    // Only the blend's rounding may differ.
    for (std::size_t i = 0; i < direct.size(); ++i) {
        ASSERT_TRUE(sdltest::Near(prepared[i], direct[i], 4))
            << "pixel " << i % 80 << ", " << i / 80;
    }
}

TEST_F(PreparedCopiesTest, SolidBlendsLikeARectangleFilledWithTheColour) {
    PreparedCopies copies(renderer_);
    const Color32 colour{200, 40, 90, 100};
    const SDL_Rect at{7, 5, 41, 30};
    const TextureRef* solid = copies.Solid(at.w, at.h, colour);
    ASSERT_NE(solid, nullptr);

    DrawOn(at, solid->texture, kWhite);
    const std::vector<Color32> drawn = Pixels();
    // The fill is compared on a fresh background; over the first drawing the colour, with its
    // alpha of 100, would be blended twice.
    sdltest::FillRect(target_.get(), 0, 0, 80, 60, {30, 90, 160, 255});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &at);
    SDL_RenderPresent(renderer_);
    const std::vector<Color32> filled = Pixels();
    for (std::size_t i = 0; i < filled.size(); ++i) {
        ASSERT_TRUE(sdltest::Near(drawn[i], filled[i], 2)) << "pixel " << i % 80 << ", " << i / 80;
    }
}

// Size and tint both tell copies apart, so the first frame makes three. The second frame asks for
// one of them, and the BeginFrame after it drops the two that went unused. A copy thus lives as
// long as the frame just finished used it.
TEST_F(PreparedCopiesTest, KeepsTheCopiesTheLastFrameDrewAndDropsOlderOnes) {
    const TextureRef ramps = Ramps(false);
    PreparedCopies copies(renderer_);
    // The serial is kept rather than the pointer: an equal serial later shows that the copy was
    // reused and not made again.
    const std::uint64_t kept = copies.Find(ramps, 40, 30, kWhite)->serial;
    copies.Find(ramps, 20, 15, kWhite);
    EXPECT_NE(copies.Find(ramps, 40, 30, {255, 0, 0, 255})->serial, kept);  // another tint
    EXPECT_EQ(copies.size(), 3u);

    copies.BeginFrame();
    EXPECT_EQ(copies.Find(ramps, 40, 30, kWhite)->serial, kept);
    copies.BeginFrame();
    EXPECT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.Find(ramps, 40, 30, kWhite)->serial, kept);
}

// An alpha of 254 is enough to make the copy count as translucent, and a white tint does not make
// a translucent picture opaque.
TEST_F(PreparedCopiesTest, CopyIsOpaqueOnlyForAnOpaqueTextureUnderAnOpaqueTint) {
    PreparedCopies copies(renderer_);
    const TextureRef opaque = Ramps(true);
    EXPECT_TRUE(copies.Find(opaque, 30, 30, {90, 200, 10, 255})->opaque);
    EXPECT_FALSE(copies.Find(opaque, 30, 30, {90, 200, 10, 254})->opaque);
    EXPECT_FALSE(copies.Find(Ramps(false), 30, 30, kWhite)->opaque);
}

// A copy can be asked for in the middle of drawing, when the caller has its own target and clip
// set; losing either would send the rest of the drawing to the wrong place.
TEST_F(PreparedCopiesTest, MakingACopyLeavesTheTargetAndItsClipAsTheyWere) {
    const TextureRef ramps = Ramps(false);
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 50, 50);
    made_.push_back(target);
    SDL_SetRenderTarget(renderer_, target);
    const SDL_Rect clip{3, 4, 20, 10};
    // Set after the target, because SDL resets the clip when a texture becomes the target. For the
    // same reason, putting back the target alone would not bring the clip back.
    SDL_RenderSetClipRect(renderer_, &clip);
    PreparedCopies copies(renderer_);
    ASSERT_NE(copies.Find(ramps, 40, 30, kWhite), nullptr);
    EXPECT_EQ(SDL_GetRenderTarget(renderer_), target);
    SDL_Rect after{};
    SDL_RenderGetClipRect(renderer_, &after);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer_));
    EXPECT_TRUE(SDL_RectEquals(&after, &clip));
    // The target texture is destroyed by the fixture, so the renderer is first turned back to its
    // own surface.
    SDL_SetRenderTarget(renderer_, nullptr);
}

}  // namespace
