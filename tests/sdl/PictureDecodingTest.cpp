/*
 * Checks which picture files a scene needs and how pictures decoded beforehand are handed over.
 * The scene tests build objects holding images and compare the file names gathered from the scene
 * root, so those files need not exist. The decoding test writes real pictures, asks for two paths
 * at once and then takes the results back one path at a time. What has been decoded but not taken
 * is shared state outside the fixture, so the fixture clears it between tests.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/PictureDecoding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using engine::GameObject;
using engine::sdl::DecodeAhead;
using engine::sdl::PicturesShown;
using engine::sdl::TakeDecodedAhead;

class PictureDecodingTest : public testsupport::EngineFixture {
protected:
    // Runs before temp_ is destroyed, and keeps a picture nobody took from turning up in a later
    // test.
    ~PictureDecodingTest() override { engine::sdl::DropDecodedAhead(); }

    std::string Write(const std::string& name, int width, int height) {
        return sdltest::WritePicture(temp_.Path() / name, width, height, {255, 0, 0, 255},
                                     {0, 0, 255, 255})
            .string();
    }

    engine::Image* Show(const std::string& name, const std::string& file, GameObject* parent) {
        auto* image = Engine().CreateObject(name, parent)->AddComponent<engine::Image>();
        image->picture = std::make_shared<engine::PictureAsset>(
            engine::PictureAsset{"Sprites/" + name, name, file, 0, 0});
        return image;
    }

    test_support::TempDirectory temp_;
};

// Two buttons share one file, which is listed once, at its first place. A hidden object, a
// disabled image, a child of a closed window and an image with an empty file name add nothing.
TEST_F(PictureDecodingTest, PicturesShownAreThoseOfEnabledImagesOnActiveObjectsEachOnce) {
    GameObject* panel = Engine().CreateObject("Panel");
    Show("Island", "island.png", panel);
    Show("Button", "button.png", panel);
    Show("Second Button", "button.png", panel);
    Show("Hidden", "hidden.png", panel)->gameObject().SetActive(false);
    Show("Disabled", "disabled.png", panel)->SetEnabled(false);
    GameObject* closed = Engine().CreateObject("Closed Window");
    Show("Inside", "inside.png", closed);
    closed->SetActive(false);
    Show("Blank", "", panel);

    EXPECT_EQ(PicturesShown(Engine().SceneRoot()),
              (std::vector<std::string>{"island.png", "button.png"}));
}

// A tall map in a masked view: only what the view shows is decoded ahead.
TEST_F(PictureDecodingTest, PicturesOutOfSightAreLeftForLater) {
    GameObject* view = Engine().CreateObject("View");
    view->rect().position = {720, 1280, 0};
    view->rect().size = {1440, 2560};
    view->AddComponent<engine::Mask>();
    auto place = [this](const std::string& name, GameObject* parent, float y) {
        engine::Image* image = Show(name, name + ".png", parent);
        image->gameObject().rect().position = {0, y, 0};
        image->gameObject().rect().size = {1440, 2336};
    };
    place("Shown Island", view, 0);
    place("Island Above", view, 2400);
    // Hangs from the scene root, so no mask covers it and the canvas edge alone has to rule it
    // out.
    place("Off The Canvas", &Engine().SceneRoot(), -3000);

    EXPECT_EQ(PicturesShown(Engine().SceneRoot()), (std::vector<std::string>{"Shown Island.png"}));
}

TEST_F(PictureDecodingTest, APictureDecodedAheadIsHandedOutOnceWithAllItsLevels) {
    const std::string island = Write("island.png", 64, 48);
    const std::string button = Write("button.png", 32, 16);
    const std::string missing = (temp_.Path() / "missing.png").string();
    // The button is written but not requested, and the missing file is requested but not there;
    // both must come back empty below.
    DecodeAhead({island, missing});

    const auto decoded = TakeDecodedAhead(island);
    // Sides halve from level to level, 64 x 48 to 32 x 24 to 16 x 12, and the chain ends there.
    const std::vector<std::pair<int, int>> expected{{64, 48}, {32, 24}, {16, 12}};
    ASSERT_EQ(decoded.size(), expected.size());
    for (std::size_t level = 0; level < expected.size(); ++level) {
        ASSERT_TRUE(decoded[level]) << "level " << level;
        EXPECT_EQ((std::pair{decoded[level]->w, decoded[level]->h}), expected[level]);
        EXPECT_EQ(SDL_BYTESPERPIXEL(decoded[level]->format->format), 4);
    }
    // The last level is 12 rows high with the colours meeting at row 6, so rows 2 and 10 lie well
    // clear of the seam, where scaling may mix them.
    EXPECT_EQ(sdltest::PixelAt(decoded.back().get(), 8, 2), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(sdltest::PixelAt(decoded.back().get(), 8, 10), (engine::Color32{0, 0, 255, 255}));
    EXPECT_TRUE(TakeDecodedAhead(island).empty()) << "handed out once";
    EXPECT_TRUE(TakeDecodedAhead(missing).empty())
        << "unreadable: decoded on the spot, with its error";
    EXPECT_TRUE(TakeDecodedAhead(button).empty()) << "not asked for";
}

}  // namespace
