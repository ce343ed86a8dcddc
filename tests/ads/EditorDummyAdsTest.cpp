/*
 * Drives the dummy video window that stands in for a real ad and checks how its three buttons end
 * it. Each case starts from a freshly loaded menu with an owed video and four counted starts,
 * opens the window through the scheduler and calls the button's operation by name. The outcome
 * shows in the message, the skipped window, the stored values and, after a delay, the loaded
 * scene.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/EditorDummyAds.h"
#include "platform/ui/Text.h"

namespace {

using adstest::AdsFixture;

constexpr const char* kWindow = "Canvas/Dummy Ad Container";

// A button with the state it must leave. Closing the window reads as a skip but, unlike the skip
// button, clears the owed mark.
struct DummyEnd {
    std::string button;
    std::string text;
    bool entersChallenge;
    bool showsSkipped;
    bool stillOwed;
};

class EditorDummyAdsTest : public AdsFixture {};

TEST_F(EditorDummyAdsTest, EachButtonEndsTheDummyVideoAsAWatchedOrSkippedOneWould) {
    const std::vector<DummyEnd> cases{
        {"DummyFinished", "Video Ad from Vessa is Completed...", true, false, false},
        {"DummySkipped", "Video Ad from Vessa is Skipped...", false, true, true},
        {"CloseDummyWindow", "Video Ad from Vessa is Skipped...", false, true, false},
    };
    // Created once, since both survive the menu reloads in the loop.
    Player();
    Manager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        store.SetString("_showAd", "true");
        store.SetInt("_chaptersPlayed", 4);
        zintra::AdManager::instance->ShowDummy();
        ASSERT_TRUE(IsShown(std::string(kWindow) + "/Panel"));
        auto* dummy = Engine().Find(kWindow)->GetComponent<zintra::EditorDummyAds>();
        const auto* text =
            Engine().Find(std::string(kWindow) + "/Panel/Message")->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, "Video Ad from Vessa...");

        ASSERT_TRUE(dummy->CallOperation(c.button));
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(IsShown("Canvas/Skipped Ad Container/Panel"), c.showsSkipped);
        EXPECT_EQ(store.Has("_showAd"), c.stillOwed);
        EXPECT_EQ(store.GetInt("_chaptersPlayed"), c.entersChallenge ? 0 : 4);
        // The window lingers after the button: still there at 1.9 seconds, gone by 2.9, when a
        // finished video has also led to the challenge.
        Seconds(1.9);
        EXPECT_TRUE(IsShown(kWindow));
        Seconds(1);
        EXPECT_EQ(Engine().LoadedSceneName(), c.entersChallenge ? "Challenge" : "Menu");
        EXPECT_FALSE(IsShown(kWindow));
    }
}

}  // namespace
