/*
 * Holds the easing curves to their fixed ends and rough shape, then checks that an animation clip
 * picks its curve by the name in its JSON track. The parameterised suite runs the end check once
 * per listed shape, while the plain tests sample single points in between.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Easing.h"

namespace {

using engine::Ease;
using engine::Easing;

class EasingEndsTest : public testing::TestWithParam<Easing> {};

TEST_P(EasingEndsTest, StartsAtZeroAndEndsAtOne) {
    EXPECT_FLOAT_EQ(Ease(GetParam(), 0), 0);
    // The tolerance of 1e-6 is a little wider than EXPECT_FLOAT_EQ grants near 1 and leaves room
    // for rounding at the end of a curve.
    EXPECT_NEAR(Ease(GetParam(), 1), 1, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EasingEndsTest,
                         testing::Values(Easing::Linear, Easing::In, Easing::Out, Easing::InOut,
                                         Easing::Back));

TEST(EasingTest, ShapesTheWayBetweenTheEnds) {
    EXPECT_FLOAT_EQ(Ease(Easing::Linear, 0.25f), 0.25f);
    EXPECT_LT(Ease(Easing::In, 0.5f), 0.5f);
    EXPECT_GT(Ease(Easing::Out, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Ease(Easing::InOut, 0.5f), 0.5f);
    EXPECT_GT(Ease(Easing::Back, 0.8f), 1) << "overshoots before it settles";
}

TEST(EasingTest, ClipTracksNameTheirEase) {
    std::string error;
    const auto clip =
        engine::AnimationClip::FromJson(engine::Json::parse(R"({"duration": 1, "tracks": [
            {"property": "rotation", "ease": "out", "keys": [[0, 0], [1, 100]]}]})"),
                                        "Turn", error);
    ASSERT_NE(clip, nullptr) << error;
    engine::GameObject turned("Turned");
    clip->Apply(turned, 0.5f, clip->StartScalesOn(turned, nullptr, {}));
    // With t = 0.5, 1 - (1 - 0.5)^3 = 0.875, and 0.875 of the way from 0 to 100 is 87.5; a linear
    // track would give 50.
    EXPECT_FLOAT_EQ(turned.rect().rotation, 87.5f) << "seven eighths of the way at half time";

    const auto bad =
        engine::AnimationClip::FromJson(engine::Json::parse(R"({"duration": 1, "tracks": [
            {"property": "rotation", "ease": "wobbly", "keys": [[0, 0], [1, 100]]}]})"),
                                        "Turn", error);
    EXPECT_EQ(bad, nullptr);
    EXPECT_EQ(error, "ease is one of linear, in, out, inOut, back");
}

}  // namespace
