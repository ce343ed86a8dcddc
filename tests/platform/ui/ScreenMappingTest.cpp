/*
 * Checks that a canvas of 1440 x 2560 is scaled to fit a window and centred in it, and that a
 * point sent to the window and back returns within float error.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScreenMapping.h"

namespace {

using engine::ScreenMapping;
using engine::Vec2;

struct WindowCase {
    Vec2 window;
    float scale;
    Vec2 offset;
};

class ScreenMappingTest : public testing::TestWithParam<WindowCase> {};

TEST_P(ScreenMappingTest, FitsTheCanvasCentredAndMapsBothWays) {
    const WindowCase& entry = GetParam();
    const ScreenMapping mapping{entry.window};
    EXPECT_FLOAT_EQ(mapping.Scale(), entry.scale);
    EXPECT_FLOAT_EQ(mapping.Offset().x, entry.offset.x);
    EXPECT_FLOAT_EQ(mapping.Offset().y, entry.offset.y);
    const Vec2 canvas = mapping.ToCanvas(mapping.ToWindow({360, 2000}));
    EXPECT_NEAR(canvas.x, 360, 1e-3);
    EXPECT_NEAR(canvas.y, 2000, 1e-3);
}

// The scale is the smaller of width / 1440 and height / 2560, and the offset is half the room left
// over: 1080 / 2560 = 0.421875, then (1080 - 1440 * 0.421875) / 2 = 236.25.
INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenMappingTest,
    testing::Values(WindowCase{{540, 960}, 0.375f, {0, 0}},             // headless default
                    WindowCase{{1080, 1080}, 0.421875f, {236.25f, 0}},  // bars left and right
                    WindowCase{{720, 2560}, 0.5f, {0, 640}},            // bars top and bottom
                    WindowCase{{0, 0}, 1, {-720, -1280}}));             // no area: no division by 0

}  // namespace
