/*
 * Checks the geometry that turns a quad's four corners into a rectangle with a turn and a mirror,
 * and the rounding of quads to whole pixels. The corners are given in window coordinates, with y
 * growing downward, and listed by the picture's own corners, so their order carries the turn and
 * the mirror.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/sdl/QuadGeometry.h"

namespace {

using engine::Vec2;
using engine::sdl::AsTurnedRect;
using engine::sdl::PixelRect;
using engine::sdl::WindowCorners;

struct TurnCase {
    const char* name;
    WindowCorners corners;  // top-left, top-right, bottom-right, bottom-left
    double degrees;
    bool mirrored;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class TurnedRects : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnedRects, RecoverTheTurnAndTheMirror) {
    const TurnCase& c = GetParam();
    const auto turned = AsTurnedRect(c.corners);
    ASSERT_TRUE(turned.has_value());
    // The remainder maps the difference into -180 to 180, so an answer of -180 where 180 is
    // expected differs by -360 and counts as 0.
    EXPECT_NEAR(std::remainder(turned->degrees - c.degrees, 360.0), 0, 1e-3);
    EXPECT_EQ(turned->mirrored, c.mirrored);
    EXPECT_FLOAT_EQ(turned->width, 20);
    EXPECT_FLOAT_EQ(turned->height, 10);
    EXPECT_EQ(turned->centre, (Vec2{10, 5}));
}

// The four cases cover the same 20 x 10 area and differ only in which corner comes first. A
// vertical flip is a mirror plus a half turn: mirroring moves the top-left corner to (20, 0), and
// the half turn about (10, 5) takes it to (0, 10).
INSTANTIATE_TEST_SUITE_P(
    Quads, TurnedRects,
    testing::Values(TurnCase{"upright", {{{0, 0}, {20, 0}, {20, 10}, {0, 10}}}, 0, false},
                    TurnCase{"mirrored", {{{20, 0}, {0, 0}, {0, 10}, {20, 10}}}, 0, true},
                    TurnCase{"upside down", {{{20, 10}, {0, 10}, {0, 0}, {20, 0}}}, 180, false},
                    TurnCase{
                        "flipped vertically", {{{0, 10}, {20, 10}, {20, 0}, {0, 0}}}, 180, true}),
    [](const testing::TestParamInfo<TurnCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in the names of parameterised
        // tests.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The picture's top edge runs from (10, 0) down to (10, 20); with y pointing down, that is 90
// degrees clockwise.
TEST(TurnedRect, AQuarterTurnClockwiseOnScreen) {
    const auto turned = AsTurnedRect({{{10, 0}, {10, 20}, {0, 20}, {0, 0}}});
    ASSERT_TRUE(turned.has_value());
    EXPECT_NEAR(turned->degrees, 90, 1e-3);
    EXPECT_FALSE(turned->mirrored);
}

// The lower edge is shifted by 5, so the sides are not square to the top and no turned rectangle
// fits.
TEST(TurnedRect, IsNothingForASkewedQuad) {
    EXPECT_FALSE(AsTurnedRect({{{0, 0}, {20, 0}, {25, 10}, {5, 10}}}).has_value());
}

// Left and top round down to 1 and 2, right and bottom up to 10 and 8, which gives 9 x 6.
// Rectangles that do not meet give a size of 0, not the negative 10 - 20.
TEST(PixelRects, BoundingBoxRoundsOutwardAndIntersectionMayBeEmpty) {
    EXPECT_EQ(engine::sdl::BoundingBox({{{1.5f, 2.2f}, {9.1f, 2.2f}, {9.1f, 7.9f}, {1.5f, 7.9f}}}),
              (PixelRect{1, 2, 9, 6}));
    EXPECT_EQ(engine::sdl::Intersection({0, 0, 10, 10}, {5, 5, 10, 10}), (PixelRect{5, 5, 5, 5}));
    const PixelRect apart = engine::sdl::Intersection({0, 0, 10, 10}, {20, 20, 5, 5});
    EXPECT_EQ(apart.w, 0);
    EXPECT_EQ(apart.h, 0);
}

}  // namespace
