/*
 * Checks how a canvas of 1440 x 2560 units is fitted into windows of other shapes: scaled evenly,
 * centred, with bars on the sides left over. Canvas y grows upwards and window y downwards, so the
 * mapping also flips. The last test compares it with the mapping used for touches.
 */
#include <gtest/gtest.h>

#include "platform/sdl/CanvasView.h"
#include "platform/ui/ScreenMapping.h"

namespace {

using engine::Vec2;
using engine::sdl::CanvasView;
using engine::sdl::PixelRect;

struct FitCase {
    int width;
    int height;
    float scale;
    PixelRect area;
};

class CanvasViewFit : public testing::TestWithParam<FitCase> {};

TEST_P(CanvasViewFit, ScalesUniformlyAndCentres) {
    const FitCase& c = GetParam();
    const CanvasView view = CanvasView::Fit(c.width, c.height);
    EXPECT_FLOAT_EQ(view.scale(), c.scale);
    EXPECT_EQ(view.CanvasArea(), c.area);
}

// In the 1920 x 1080 case the height decides: 1080 / 2560 = 0.421875. The width becomes 607.5,
// rounded to 608, and the left bar is (1920 - 607.5) / 2 = 656.25, rounded to 656.
INSTANTIATE_TEST_SUITE_P(WindowSizes, CanvasViewFit,
                         testing::Values(FitCase{540, 960, 0.375f, {0, 0, 540, 960}},
                                         FitCase{1440, 2560, 1.0f, {0, 0, 1440, 2560}},
                                         FitCase{1000, 960, 0.375f, {230, 0, 540, 960}},
                                         FitCase{540, 1200, 0.375f, {0, 120, 540, 960}},
                                         FitCase{1920, 1080, 0.421875f, {656, 0, 608, 1080}}));

TEST(CanvasView, MapsCanvasCornersToTheLetterboxedArea) {
    const CanvasView view = CanvasView::Fit(1000, 960);
    EXPECT_EQ(view.CanvasToWindow({0, 0}), (Vec2{230, 960}));
    EXPECT_EQ(view.CanvasToWindow({1440, 2560}), (Vec2{770, 0}));
    EXPECT_EQ(view.CanvasToWindow({720, 1280}), (Vec2{500, 480}));
}

TEST(CanvasView, AgreesWithTheToolkitsScreenMappingOfTouches) {
    const CanvasView view = CanvasView::Fit(1000, 700);
    const engine::ScreenMapping touches{{1000, 700}};
    for (const Vec2 point : {Vec2{0, 0}, Vec2{1440, 2560}, Vec2{300, 1900}}) {
        const Vec2 drawn = view.CanvasToWindow(point);
        const Vec2 touched = touches.ToWindow(point);
        EXPECT_NEAR(drawn.x, touched.x, 1e-3);
        // The touch mapping measures y from the bottom of the window, so it is turned over at the
        // height of 700 before comparing.
        EXPECT_NEAR(drawn.y, 700 - touched.y, 1e-3);
    }
}

}  // namespace
