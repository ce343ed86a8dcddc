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

TEST_F(ClipPlaybackTest, GameTimeClipStandsStillWhilePaused) {
    Animation* animation = Card();
    engine::Time::SetTimeScale(0);
    animation->Play("ClosePanel");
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
    Seconds(0.35);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    EXPECT_EQ(card_->GetComponent<engine::Image>()->color.a, 255);
}

}  // namespace
