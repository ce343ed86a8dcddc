/*
 * Plays the game's built clips on a small card object and checks its pose at chosen moments. The
 * card has an image and two children, back and face, of which a turn shows one at a time. Turns
 * scale relative to the size the card has, while other clips set the scale as written. Clips
 * follow game time unless they are marked as realtime, which decides whether they run while the
 * time scale is 0.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animation;
using engine::GameObject;

class ClipPlaybackTest : public testsupport::EngineFixture {
protected:
    ClipPlaybackTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {}

    // A card as templates build it: child 0 the back, child 1 the face.
    Animation* Card() {
        // Builds the card and remembers it in card_, which the accessors below use without a
        // check, so it has to be called first. The image is there for clips that change the
        // colour, and the face starts hidden.
        GameObject* card = Engine().CreateObject("Card");
        card->AddComponent<engine::Image>();
        Engine().CreateObject("Back", card);
        Engine().CreateObject("Front", card)->SetActive(false);
        card_ = card;
        return card->AddComponent<Animation>();
    }
    GameObject* Back() const { return card_->GetChild(0); }
    GameObject* Front() const { return card_->GetChild(1); }
    float ScaleX() const { return card_->rect().scale.x; }

    GameObject* card_ = nullptr;
};

class ClipNamesTest : public ClipPlaybackTest, public testing::WithParamInterface<const char*> {};

TEST_P(ClipNamesTest, LoadsWithoutError) {
    EXPECT_NE(engine::AnimationClip::Load(Engine().resources(), GetParam()), nullptr);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Clips, ClipNamesTest,
                         testing::Values("OpenCard", "CloseCard", "ClosePanel", "ButtonPressed",
                                         "EnableButton", "DisableButton", "SlidePanelIn",
                                         "SlidePanelOut", "ToggleOn", "ToggleOff",
                                         "UnlockChallengeTM", "OpenPanel", "OpenWindow",
                                         "OpenWindowRealtime"));

TEST_F(ClipPlaybackTest, OpenCardTurnsTheFaceUpHalfWay) {
    Animation* animation = Card();
    animation->Play("OpenCard");
    // At 0.1 s the card is still narrowing and shows its back. At 0.2 s the sides have changed
    // over but the clip is still running, and by 0.35 s it is done at full width.
    Seconds(0.1);
    EXPECT_GT(ScaleX(), 0);
    EXPECT_LT(ScaleX(), 1);
    EXPECT_TRUE(Back()->activeSelf());
    EXPECT_FALSE(Front()->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(Back()->activeSelf());
    EXPECT_TRUE(Front()->activeSelf());
    EXPECT_TRUE(animation->IsPlaying());
    Seconds(0.15);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), 1);
}

TEST_F(ClipPlaybackTest, CloseCardTurnsTheBackUpHalfWay) {
    Animation* animation = Card();
    // Puts the card face up, as closing starts from there and Card() builds it face down.
    Back()->SetActive(false);
    Front()->SetActive(true);
    animation->Play("CloseCard");
    Seconds(0.1);
    EXPECT_TRUE(Front()->activeSelf());
    Seconds(0.25);
    EXPECT_TRUE(Back()->activeSelf());
    EXPECT_FALSE(Front()->activeSelf());
    EXPECT_FLOAT_EQ(ScaleX(), 1);
}

struct ScaledTurn {
    const char* clip;
    engine::Vec3 scale;
};

class RelativeScaleTest : public ClipPlaybackTest,
                          public testing::WithParamInterface<ScaledTurn> {};

// A card's style gives it its size: a turn squeezes that size and ends on it.
TEST_P(RelativeScaleTest, ATurnKeepsTheObjectsOwnScale) {
    const auto [clip, scale] = GetParam();
    Animation* animation = Card();
    // Set before Play, so that this is the size the turn starts from and has to return to.
    card_->rect().scale = scale;
    animation->Play(clip);
    Seconds(0.1);
    EXPECT_LT(ScaleX(), scale.x);
    EXPECT_FLOAT_EQ(card_->rect().scale.y, scale.y) << "only the width turns";
    Seconds(0.25);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(card_->rect().scale, scale);
}

// The last style has a different width and height, which would show a turn that takes the scale of
// one axis for the other.
INSTANTIATE_TEST_SUITE_P(Styles, RelativeScaleTest,
                         testing::Values(ScaledTurn{"OpenCard", {1.1f, 1.1f, 1.1f}},
                                         ScaledTurn{"CloseCard", {0.975f, 0.975f, 0.975f}},
                                         ScaledTurn{"OpenCard", {0.375f, 0.75f, 1}}));

TEST_F(ClipPlaybackTest, ATurnCutShortByAnotherStillEndsOnTheOwnScale) {
    Animation* animation = Card();
    card_->rect().scale = {1.045f, 1.045f, 1.045f};
    animation->Play("OpenCard");
    Seconds(0.1);
    // The card is squeezed at this moment. If the second turn took the current width for the
    // card's own, it would end too narrow.
    animation->Play("CloseCard");
    Seconds(0.35);
    EXPECT_EQ(card_->rect().scale, (engine::Vec3{1.045f, 1.045f, 1.045f}));

    animation->Play("OpenCard");
    Seconds(0.1);
    // Deactivation in mid-turn must not leave the card squeezed. The scale is checked straight
    // away, with no frame in between.
    card_->SetActive(false);
    EXPECT_EQ(card_->rect().scale, (engine::Vec3{1.045f, 1.045f, 1.045f}))
        << "a turn stopped by deactivation jumps to its end";
}

// Clips that grow a panel from nothing set its scale as written.
TEST_F(ClipPlaybackTest, AbsoluteScaleTracksIgnoreTheStartScale) {
    Animation* animation = Card();
    card_->rect().scale = {0.5f, 0.5f, 0.5f};
    animation->Play("EnableButton");
    // Holds before any frame has run, so Play applies the first pose itself. A relative track
    // would end at 0.5 here and not at 1.
    EXPECT_FLOAT_EQ(ScaleX(), 0);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
}

TEST(ClipReadingTest, RelativeIsAFlagOfScaleTracks) {
    // The first track has a relative that is a number and not a flag, the second has a proper flag
    // on a rotation. Both get the same reason.
    for (const char* track : {R"({"property": "scale", "relative": 1, "keys": [[0, 1, 1, 1]]})",
                              R"({"property": "rotation", "relative": true, "keys": [[0, 0]]})"}) {
        std::string error;
        const auto clip = engine::AnimationClip::FromJson(
            engine::Json::parse(std::string(R"({"duration": 1, "tracks": [)") + track + "]}"),
            "Bad", error);
        EXPECT_EQ(clip, nullptr) << track;
        EXPECT_EQ(error, "relative is true or false, on a scale track") << track;
    }
}

TEST_F(ClipPlaybackTest, GameTimeClipStandsStillWhilePaused) {
    Animation* animation = Card();
    engine::Time::SetTimeScale(0);
    animation->Play("ClosePanel");
    // Frames keep running for this second, but no game time passes, so the clip stays at its start
    // and still counts as playing.
    Seconds(1);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), 1) << "still at its first pose";

    engine::Time::SetTimeScale(1);
    Seconds(0.35);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f) << "shrunk away";
    EXPECT_EQ(card_->GetComponent<engine::Image>()->color.a, 0) << "faded out";
}

TEST_F(ClipPlaybackTest, RealtimeClipRunsWhilePaused) {
    Animation* animation = Card();
    engine::Time::SetTimeScale(0);
    animation->Play("OpenWindowRealtime");
    // The same span that ends a game-time clip at normal speed ends this one at time scale 0.
    Seconds(0.35);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    EXPECT_EQ(card_->GetComponent<engine::Image>()->color.a, 255);
}

}  // namespace
