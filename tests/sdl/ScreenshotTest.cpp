/*
 * Saves screenshots of small scenes to a temporary folder, loads them back with SDL_image and
 * checks their size and pixels. The image has one pixel per canvas unit, so canvas height y is
 * found in row 2560 - y. The tests cover a picture with text, the ring around the focused control,
 * and a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/Input.h"
#include "platform/sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

using engine::Color32;

class ScreenshotTest : public testsupport::EngineFixture {
protected:
    test_support::TempDirectory temp_;
};

TEST_F(ScreenshotTest, WritesTheSceneAtTheReferenceSizeWithoutADisplay) {
    // Stays in force until the test ends, so it covers the SaveScreenshot call.
    sdltest::ScopedEnv noDisplay("DISPLAY", nullptr);
    auto picture = std::make_shared<engine::PictureAsset>();
    picture->path = "Sprites/Halves";
    picture->file = sdltest::WritePicture(temp_.Path() / "halves.png", 256, 256, {250, 200, 0, 255},
                                          {0, 120, 250, 255});
    engine::GameObject* card = Engine().CreateObject("Card");
    sdltest::Place(*card, 720, 1600, 600, 600);
    card->AddComponent<engine::Image>()->picture = picture;
    engine::GameObject* title = Engine().CreateObject("Title");
    sdltest::Place(*title, 720, 2300, 1400, 200);
    auto* text = title->AddComponent<engine::Text>();
    text->text = "Zintra Ωμέγα Жж";
    text->fontSize = 110;
    text->color = {255, 255, 255, 255};

    const auto file = temp_.Path() / "shot.png";
    ASSERT_TRUE(engine::sdl::SaveScreenshot(Engine().SceneRoot(), file.string()));
    sdltest::Surface shot(IMG_Load(file.c_str()));
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1440);
    EXPECT_EQ(shot->h, 2560);
    // The card spans 1300 to 1900 in height and its colours meet at 1600, so 1750 and 1450 are the
    // middles of the halves.
    EXPECT_TRUE(sdltest::Near(sdltest::PixelAt(shot.get(), 720, 2560 - 1750), {250, 200, 0, 255}));
    EXPECT_TRUE(sdltest::Near(sdltest::PixelAt(shot.get(), 720, 2560 - 1450), {0, 120, 250, 255}));
    EXPECT_TRUE(sdltest::IsBlack(sdltest::PixelAt(shot.get(), 100, 100)));
    // Plain two-tone glyphs would give two shades of green at most; smoothed edges give many
    // between black and white.
    std::set<int> textShades;
    for (int x = 20; x < 1420; x += 3) {
        for (int y = 2560 - 2400; y < 2560 - 2200; y += 3) {
            textShades.insert(sdltest::PixelAt(shot.get(), x, y).g);
        }
    }
    EXPECT_GT(textShades.size(), 10u) << "the title should show anti-aliased glyphs";
}

TEST_F(ScreenshotTest, TheKeyboardFocusShowsAsARoundedRingAroundTheControl) {
    Engine().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* button = Engine().CreateObject("Button");
    sdltest::Place(*button, 720, 1280, 400, 200);
    button->AddComponent<engine::Image>()->color = {0, 120, 250, 255};
    button->AddComponent<engine::Button>();
    const auto file = temp_.Path() / "shot.png";
    // Each call overwrites the same file, but the earlier picture is already loaded. The check is
    // an EXPECT because an ASSERT cannot stand in a function that returns a value.
    auto shoot = [&]() {
        EXPECT_TRUE(engine::sdl::SaveScreenshot(Engine().SceneRoot(), file.string()));
        return sdltest::Surface(IMG_Load(file.c_str()));
    };
    // Just left of the button, at its middle height; and the ring box's corner.
    constexpr int kBeside = 517, kMiddle = 1280, kCornerX = 511, kCornerY = 2560 - 1389;

    Frames(1);
    const sdltest::Surface before = shoot();
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(sdltest::IsBlack(sdltest::PixelAt(before.get(), kBeside, kMiddle)));

    // Nothing is focused before this, as the first shot shows; the arrow key gives the focus to
    // the button once the next frame has run.
    engine::Input::PressKey(engine::Key::Right);
    Frames(1);
    const sdltest::Surface focused = shoot();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(
        sdltest::Near(sdltest::PixelAt(focused.get(), kBeside, kMiddle), {255, 220, 60, 255}));
    EXPECT_TRUE(sdltest::IsBlack(sdltest::PixelAt(focused.get(), kCornerX, kCornerY)))
        << "the corners are rounded";
    EXPECT_TRUE(sdltest::Near(sdltest::PixelAt(focused.get(), 720, 1280), {0, 120, 250, 255}))
        << "the control shows through the ring";
}

// The parent folder does not exist, so saving must return false and log an error that names the
// path.
TEST_F(ScreenshotTest, ReportsAPathThatCannotBeWritten) {
    const auto file = temp_.Path() / "no-such-folder" / "shot.png";
    EXPECT_FALSE(engine::sdl::SaveScreenshot(Engine().SceneRoot(), file.string()));
    EXPECT_TRUE(log_.HasError("no-such-folder"));
}

}  // namespace
