/*
 * Takes a screenshot of a white scene with the debug console running and checks from its pixels
 * that the console lies over the bottom part and shows text. The console is started before the
 * scene object, so the order of creation alone would put it underneath.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Log.h"
#include "platform/sdl/Screenshot.h"
#include "platform/ui/Image.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

class DebugConsoleScreenshotTest : public testsupport::EngineFixture {
protected:
    test_support::TempDirectory temp_;
};

TEST_F(DebugConsoleScreenshotTest, TheConsoleIsDrawnOverTheBottomOfTheScene) {
    sdltest::ScopedEnv noDisplay("DISPLAY", nullptr);
    Engine().debugConsole().Initialize();
    // A scene object made after the console still lies below it.
    engine::GameObject* backdrop = Engine().CreateObject("Backdrop");
    sdltest::Place(*backdrop, 720, 1280, 1440, 2560);
    backdrop->AddComponent<engine::Image>()->color = {255, 255, 255, 255};
    engine::Log::Debug("a line for the console");
    Frames(1);

    const auto file = temp_.Path() / "console.png";
    ASSERT_TRUE(engine::sdl::SaveScreenshot(Engine().SceneRoot(), file.string()));
    sdltest::Surface shot(IMG_Load(file.c_str()));
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // Image rows count from the top, so this point lies well above the console, where the scene
    // must still be white.
    EXPECT_TRUE(sdltest::Near(sdltest::PixelAt(shot.get(), 720, 200), {255, 255, 255, 255}));
    std::set<int> bandShades;
    int samples = 0;
    int darkened = 0;
    // Samples every fourth pixel in the lowest 500 rows, ten pixels in from the edges: 355 columns
    // by 123 rows.
    for (int x = 10; x < 1430; x += 4) {
        for (int y = 2560 - 500; y < 2560 - 10; y += 4) {
            const engine::Color32 pixel = sdltest::PixelAt(shot.get(), x, y);
            bandShades.insert(pixel.g);
            darkened += pixel.r < 128;
            ++samples;
        }
    }
    // Asking for more than eight in ten dark samples, not all of them, leaves room for bright
    // letters. A plain band would give a single shade, so further shades point to text.
    EXPECT_GT(darkened, samples * 8 / 10) << "the band darkens the white scene";
    EXPECT_GT(bandShades.size(), 2u) << "the band should carry the log's text";
}

}  // namespace
