/*
 * Builds small scenes of boxes, pictures, masks and text, draws them in software into an
 * off-screen surface and checks chosen pixels. Box and Picture set up the objects, Render collects
 * the tree into a draw list and paints it, and CanvasPixel reads the outcome from target_, so it
 * has a meaning only after Render. The last two tests stop at the collected list and compare or
 * count its commands without painting. Probe points lie close to either side of an edge, or where
 * two possible results would differ.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Image;
using sdltest::IsBlack;
using sdltest::Near;
using sdltest::PixelAt;
using sdltest::Place;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
// Doubles as the neutral image colour: a picture multiplied by it keeps its own colours.
constexpr Color32 kWhite{255, 255, 255, 255};

// Draws into a 360 x 640 surface: a quarter of the canvas, so canvas (x, y)
// lands on pixel (x / 4, 640 - y / 4).
class SceneRendererTest : public testsupport::EngineFixture {
protected:
    // Returns void because ASSERT_NE needs that, so a failed assertion leaves only this helper and
    // not the test that called it. The inner block ends the SceneRenderer while the SDL renderer
    // it was built on still exists.
    void Render(int width = 360, int height = 640) {
        target_ = sdltest::MakeSurface(width, height);
        // What a window shows from the frame before; drawing must clear it.
        sdltest::FillRect(target_.get(), 0, 0, width, height, kWhite);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target_.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        {
            engine::sdl::SceneRenderer scene(renderer);
            scene.Execute(
                scene.Collect(Engine().SceneRoot(), engine::sdl::CanvasView::Fit(width, height)));
            // A software renderer queues its work; presenting makes sure it has reached the
            // surface before pixels are read.
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyRenderer(renderer);
    }
    // Holds for the default size of Render only, with x from 0 up to but not including 1440 and y
    // above 0 up to 2560. At y = 0 the row would be 640, one past the last.
    Color32 CanvasPixel(float x, float y) {
        return PixelAt(target_.get(), static_cast<int>(x / 4), static_cast<int>(640 - y / 4));
    }
    // The place is the box's centre, measured from the lower left corner of the canvas or of the
    // parent's rectangle. Siblings are drawn in the order of these calls.
    GameObject* Box(const char* name, float x, float y, float w, float h, Color32 color,
                    GameObject* parent = nullptr) {
        GameObject* object = Engine().CreateObject(name, parent);
        Place(*object, x, y, w, h);
        object->AddComponent<Image>()->color = color;
        return object;
    }
    // The name is also the file name, so two different pictures in one test need different names.
    // The file stays in temp_, where the renderer can load it later.
    engine::Picture Picture(const char* name, Color32 top, Color32 bottom, int w = 64, int h = 64) {
        auto asset = std::make_shared<engine::PictureAsset>();
        asset->path = std::string("Sprites/") + name;
        asset->name = name;
        asset->file =
            sdltest::WritePicture(temp_.Path() / (std::string(name) + ".png"), w, h, top, bottom);
        asset->width = w;
        asset->height = h;
        return asset;
    }

    test_support::TempDirectory temp_;
    // Outlives the renderer, so that pixels can still be read after Render has returned.
    sdltest::Surface target_;
};

TEST_F(SceneRendererTest, FillsAnImageWithoutPictureInItsColourAtItsCanvasPlace) {
    Box("Box", 400, 2000, 200, 200, kGreen);
    Render();
    EXPECT_TRUE(Near(CanvasPixel(400, 2000), kGreen));
    // The box covers 300 to 500 across and 1900 to 2100 up. This point is 10 units inside its
    // lower left corner, and the next one 20 units below its lower edge.
    EXPECT_TRUE(Near(CanvasPixel(310, 1910), kGreen));
    EXPECT_TRUE(IsBlack(CanvasPixel(400, 1880)));
    EXPECT_TRUE(IsBlack(CanvasPixel(1000, 2000)));
}

TEST_F(SceneRendererTest, DrawsPicturesUprightAndMirroredByNegativeScale) {
    GameObject* upright = Box("Upright", 400, 1280, 400, 400, kWhite);
    upright->GetComponent<Image>()->picture = Picture("halves", kRed, kBlue);
    GameObject* mirrored = Box("Mirrored", 1000, 1280, 400, 400, kWhite);
    mirrored->GetComponent<Image>()->picture = upright->GetComponent<Image>()->picture;
    // A negative height scale turns the picture over about its centre, so the probes 120 units
    // above and below it swap colours.
    mirrored->rect().scale = {1, -1, 1};
    Render();
    EXPECT_TRUE(Near(CanvasPixel(400, 1400), kRed));
    EXPECT_TRUE(Near(CanvasPixel(400, 1160), kBlue));
    EXPECT_TRUE(Near(CanvasPixel(1000, 1400), kBlue));
    EXPECT_TRUE(Near(CanvasPixel(1000, 1160), kRed));
}

TEST_F(SceneRendererTest, TintsAndBlendsPicturesByTheImageColour) {
    GameObject* tinted = Box("Tinted", 400, 1280, 200, 200, {255, 0, 0, 255});
    tinted->GetComponent<Image>()->picture = Picture("white", kWhite, kWhite);
    // Without a picture the colour itself is blended: blue 255 at alpha 128 over black gives 128.
    Box("Half", 1000, 1280, 200, 200, {0, 0, 255, 128});
    Render();
    EXPECT_TRUE(Near(CanvasPixel(400, 1280), kRed));
    EXPECT_TRUE(Near(CanvasPixel(1000, 1280), {0, 0, 128, 255}));
}

// Colour and tint multiply per channel, with or without a picture: 255 * 64 / 255 is 64 for the
// white box, while the green one keeps its zeros and falls to 128 in green.
TEST_F(SceneRendererTest, DrawsAControlsStateTintOverTheImageColour) {
    GameObject* disabled = Box("Disabled", 400, 1280, 200, 200, kWhite);
    disabled->GetComponent<Image>()->picture = Picture("white", kWhite, kWhite);
    disabled->GetComponent<Image>()->tint = {64, 64, 64, 255};
    Box("Plain", 1000, 1280, 200, 200, kGreen)->GetComponent<Image>()->tint = {128, 128, 128, 255};
    Render();
    EXPECT_TRUE(Near(CanvasPixel(400, 1280), {64, 64, 64, 255}));
    EXPECT_TRUE(Near(CanvasPixel(1000, 1280), {0, 128, 0, 255}));
}

TEST_F(SceneRendererTest, SkipsInactiveObjectsDisabledImagesAndInvisibleColours) {
    GameObject* inactive = Box("Inactive", 200, 2000, 200, 200, kRed);
    // Centred on the parent's lower left corner at (100, 1900), so it reaches beyond the parent.
    // The probe at (150, 1850) lies in the child alone and shows that inactivity passes down.
    Box("Child", 0, 0, 400, 400, kGreen, inactive);
    inactive->SetActive(false);
    Box("Disabled", 700, 2000, 200, 200, kRed)->GetComponent<Image>()->SetEnabled(false);
    Box("Transparent", 1200, 2000, 200, 200, {255, 0, 0, 0});
    Render();
    EXPECT_TRUE(IsBlack(CanvasPixel(200, 2000)));
    EXPECT_TRUE(IsBlack(CanvasPixel(150, 1850)));
    EXPECT_TRUE(IsBlack(CanvasPixel(700, 2000)));
    EXPECT_TRUE(IsBlack(CanvasPixel(1200, 2000)));
}

TEST_F(SceneRendererTest, DrawsParentsBeforeChildrenAndSiblingsInOrder) {
    GameObject* parent = Box("Parent", 720, 1280, 800, 800, kRed);
    Box("Child", 400, 400, 200, 200, kGreen, parent);  // the parent's centre
    // A sibling of the parent, drawn after its whole subtree, so it covers the child too. It ends
    // at y 1330 and the child at 1380, which leaves 1360 to the child and 1600 to the parent.
    Box("Later", 720, 1280, 100, 100, kBlue);
    Render();
    EXPECT_TRUE(Near(CanvasPixel(720, 1280), kBlue));
    EXPECT_TRUE(Near(CanvasPixel(720, 1360), kGreen));
    EXPECT_TRUE(Near(CanvasPixel(720, 1600), kRed));
}

TEST_F(SceneRendererTest, RotatesAboutThePivot) {
    GameObject* bar = Box("Bar", 720, 1280, 1000, 80, kGreen);
    // Positive angles turn counter-clockwise, so the right end rises. The last probe, 400 units to
    // the right, would be inside the unturned bar but is about 283 units off the turned axis, far
    // beyond its half height of 40.
    bar->rect().rotation = 45;
    Render();
    EXPECT_TRUE(Near(CanvasPixel(720 + 250, 1280 + 250), kGreen));
    EXPECT_TRUE(Near(CanvasPixel(720 - 250, 1280 - 250), kGreen));
    EXPECT_TRUE(IsBlack(CanvasPixel(720 + 250, 1280 - 250)));
    EXPECT_TRUE(IsBlack(CanvasPixel(720 + 400, 1280)));
}

TEST_F(SceneRendererTest, TurnsMirroredPicturesTheWayTheirParentsDo) {
    GameObject* card = Box("Card", 720, 1280, 400, 400, kWhite);
    card->GetComponent<Image>()->picture = Picture("halves", kRed, kBlue);
    card->rect().rotation = 30;
    card->rect().scale = {1, -1, 1};
    Render();
    // Upside down, then turned 30 degrees counter-clockwise: the red top half
    // lies below the centre, along the turned axis.
    EXPECT_TRUE(Near(CanvasPixel(720 + 50, 1280 - 86.6f), kRed));
    EXPECT_TRUE(Near(CanvasPixel(720 - 50, 1280 + 86.6f), kBlue));
}

// The turned square reaches 141 units from its centre each way, and the parent doubles that to 283
// across. A turned 400 x 200 rectangle would not do instead: (920, 1280) lies 141 units off its
// long axis, outside its half height of 100.
TEST_F(SceneRendererTest, DrawsSkewedQuadsUnderAStretchedParent) {
    GameObject* stretched = Engine().CreateObject("Stretched");
    Place(*stretched, 720, 1280, 0, 0);
    stretched->rect().scale = {2, 1, 1};
    GameObject* diamond = Box("Diamond", 0, 0, 200, 200, kGreen, stretched);
    diamond->rect().rotation = 45;
    Render();
    EXPECT_TRUE(Near(CanvasPixel(720 + 200, 1280), kGreen));
    EXPECT_TRUE(Near(CanvasPixel(720, 1280 + 110), kGreen));
    EXPECT_TRUE(IsBlack(CanvasPixel(720 + 200, 1280 + 100)));
    EXPECT_TRUE(IsBlack(CanvasPixel(720, 1280 + 170)));
}

TEST_F(SceneRendererTest, MaskClipsDescendantsToItsRectangle) {
    GameObject* viewport = Box("Viewport", 720, 1280, 400, 400, {40, 40, 40, 255});
    viewport->AddComponent<engine::Mask>();
    // Content centred on the viewport; the bar crosses the mask's width at canvas y 1150.
    GameObject* content = Box("Content", 200, 200, 1200, 1200, kGreen, viewport);
    // Measured from the content's corner at (120, 680), so its centre is (720, 1150). As a
    // grandchild of the mask it shows that clipping reaches below the first level.
    Box("Deeper", 600, 470, 1600, 60, kRed, content);
    // Drawn after the masked subtree and outside its rectangle, so it appears only if the clip has
    // been lifted again.
    Box("Outside", 720, 1800, 200, 200, kBlue);
    Render();
    EXPECT_TRUE(Near(CanvasPixel(720, 1300), kGreen));
    EXPECT_TRUE(Near(CanvasPixel(720, 1150), kRed));
    EXPECT_TRUE(IsBlack(CanvasPixel(720, 1600)));
    EXPECT_TRUE(IsBlack(CanvasPixel(1100, 1150)));
    EXPECT_TRUE(IsBlack(CanvasPixel(300, 1150)));
    EXPECT_TRUE(Near(CanvasPixel(720, 1800), kBlue));
}

TEST_F(SceneRendererTest, PreserveAspectFitsThePictureInTheMiddle) {
    GameObject* wide = Box("Wide", 720, 1280, 1200, 400, kWhite);
    auto* image = wide->GetComponent<Image>();
    image->picture = Picture("square", kRed, kRed);
    // A square picture in a 1200 x 400 box shrinks to 400 x 400 and spans 520 to 920 across, so
    // 900 is covered and 1000 is not.
    image->preserveAspect = true;
    Render();
    EXPECT_TRUE(Near(CanvasPixel(720, 1280), kRed));
    EXPECT_TRUE(Near(CanvasPixel(900, 1280), kRed));
    EXPECT_TRUE(IsBlack(CanvasPixel(1000, 1280)));
    EXPECT_TRUE(IsBlack(CanvasPixel(300, 1280)));
}

TEST_F(SceneRendererTest, PlacesTextByItsAlignmentInItsColour) {
    GameObject* label = Engine().CreateObject("Label");
    Place(*label, 720, 1280, 1200, 800);
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Mmm";
    text->fontSize = 120;
    text->color = kGreen;
    text->alignment = engine::TextAlignment::UpperLeft;
    Render();
    int inkUpperLeft = 0, inkElsewhere = 0;
    // Samples every second pixel of the label's rectangle, 120 to 1320 by 880 to 1680. Ink may
    // appear only in its left half and top 200 units.
    for (float y = 880; y < 1680; y += 8) {
        for (float x = 120; x < 1320; x += 8) {
            const Color32 pixel = CanvasPixel(x, y);
            if (!IsBlack(pixel)) {
                EXPECT_GT(pixel.g, pixel.r);
                (x < 720 && y > 1480 ? inkUpperLeft : inkElsewhere) += 1;
            }
        }
    }
    EXPECT_GT(inkUpperLeft, 20);
    EXPECT_EQ(inkElsewhere, 0);
}

TEST_F(SceneRendererTest, LeavesBlackLetterboxBarsOutsideTheCanvas) {
    Box("Everything", 720, 1280, 3000, 3000, kGreen);
    // The bars are (640 - 360) / 2 = 140 pixels wide, so the canvas fills columns 140 to 499.
    // CanvasPixel does not know this offset, hence the direct reads.
    Render(640, 640);  // canvas 360 x 640 in the middle
    EXPECT_TRUE(IsBlack(PixelAt(target_.get(), 100, 320)));
    EXPECT_TRUE(IsBlack(PixelAt(target_.get(), 540, 320)));
    EXPECT_TRUE(Near(PixelAt(target_.get(), 141, 320), kGreen));
    EXPECT_TRUE(Near(PixelAt(target_.get(), 498, 320), kGreen));
}

TEST_F(SceneRendererTest, PictureThatCannotBeLoadedIsSkippedWithOneErrorLine) {
    auto missing = std::make_shared<engine::PictureAsset>();
    missing->path = "Sprites/Missing";
    missing->file = (temp_.Path() / "missing.png").string();
    Box("A", 400, 1280, 200, 200, kWhite)->GetComponent<Image>()->picture = missing;
    Box("B", 1000, 1280, 200, 200, kWhite)->GetComponent<Image>()->picture = missing;
    Render();
    EXPECT_TRUE(IsBlack(CanvasPixel(400, 1280)));
    // Both images share one asset, so its failure must be reported once and not per image.
    EXPECT_EQ(log_.errors.size(), 1u);
    EXPECT_TRUE(log_.HasError("Sprites/Missing"));
}

TEST_F(SceneRendererTest, SameTreeGivesTheSameDrawListAndAChangeShowsInIt) {
    GameObject* box = Box("Box", 400, 1280, 200, 200, kWhite);
    box->GetComponent<Image>()->picture = Picture("halves", kRed, kBlue);
    auto surface = sdltest::MakeSurface(90, 160);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    {
        engine::sdl::SceneRenderer scene(renderer);
        const auto view = engine::sdl::CanvasView::Fit(90, 160);
        const auto first = scene.Collect(Engine().SceneRoot(), view);
        EXPECT_EQ(first, scene.Collect(Engine().SceneRoot(), view));
        // The first list must keep the old alpha of 255 for the comparison to differ.
        box->GetComponent<Image>()->color.a = 200;
        EXPECT_NE(first, scene.Collect(Engine().SceneRoot(), view));
    }
    SDL_DestroyRenderer(renderer);
}

// The canvas is 1440 x 2560. The box on the left ends at x -200 and the one above starts at y
// 2800, so both drop out; the one astride spans 1340 to 1540 and stays.
TEST_F(SceneRendererTest, LeavesQuadsWhollyOutsideTheCanvasOutOfTheList) {
    Box("Inside", 720, 1280, 200, 200, kGreen);
    Box("Left of it", -300, 1280, 200, 200, kRed);
    Box("Above it", 720, 2900, 200, 200, kRed);
    Box("Astride its edge", 1440, 1280, 200, 200, kBlue);
    Box("Line", 400, 1280, 0, 200, kBlue);  // still filled a pixel wide
    auto surface = sdltest::MakeSurface(90, 160);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    {
        engine::sdl::SceneRenderer scene(renderer);
        const auto list =
            scene.Collect(Engine().SceneRoot(), engine::sdl::CanvasView::Fit(90, 160));
        // Asserted, not expected, because the lines below index the list.
        ASSERT_EQ(list.commands.size(), 3u);
        EXPECT_EQ(list.commands[0].color, kGreen);
        EXPECT_EQ(list.commands[1].color, kBlue);
        EXPECT_EQ(list.commands[2].color, kBlue);
    }
    SDL_DestroyRenderer(renderer);
}

}  // namespace
