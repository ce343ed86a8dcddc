/*
 * Drives the map's pop-up from tapping a node to entering the challenge scene, and checks what
 * each press leaves in the store, the player record and Welkap's global state. Tap opens the
 * pop-up for a node, StartChallengeFromButton then starts it after a short delay, either directly
 * or through a rewarded video. The stored count _chaptersPlayed decides when a video falls due,
 * and the flag _showAd keeps one owed until it has been watched to the end. Because these values
 * outlive a single press, each test sets the ones its expectations depend on or follows them from
 * press to press.
 */
#include <gtest/gtest.h>

#include <set>

#include "challenge/LauncherFixture.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::AdNetwork;
using launchertest::LauncherFixture;
using zintra::Welkap;

constexpr const char* kNode = "Bat Island - Chapter 4";

// What one press of play did.
struct Press {
    bool entered;        // the challenge scene loaded
    bool video;          // a rewarded video was asked to show
    int chaptersPlayed;  // "_chaptersPlayed" afterwards
    bool owed;           // "_showAd" afterwards
    int visits;          // the node's visits in the player record afterwards
};

class ChallengeLoaderTest : public LauncherFixture {
protected:
    // Taps the node, presses play and waits out the start delay. Recorded ad calls are cleared
    // first, so video reflects this press alone, while the store and the visits carry over from
    // earlier presses.
    Press PressPlay(bool lastChallenge = false) {
        ads.calls.clear();
        zintra::Challenger& node = Node(kNode);
        node.lastChallenge = lastChallenge;
        Tap(node);
        PopUp().StartChallengeFromButton();
        Seconds(0.3);
        // The result is captured before going back to the menu, because afterwards the loaded
        // scene would no longer tell whether the challenge was entered.
        const Press press{Engine().LoadedSceneName() == "Challenge",
                          ads.Called("Show Vessa Default"), store.GetInt("_chaptersPlayed"),
                          store.Has("_showAd"), Player().GetChallengeVisits(kNode)};
        // An entered challenge is left again so that the next press starts from the map. When a
        // video was shown instead, the menu is still loaded.
        if (press.entered) {
            EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
        }
        return press;
    }

    // Compares all five results of one press with lastChallenge off. The trace text names the
    // press in a failure, which matters where several presses run in a row.
    void ExpectPress(const Press& expected, const std::string& what) {
        SCOPED_TRACE(what);
        const Press press = PressPlay();
        EXPECT_EQ(press.entered, expected.entered);
        EXPECT_EQ(press.video, expected.video);
        EXPECT_EQ(press.chaptersPlayed, expected.chaptersPlayed);
        EXPECT_EQ(press.owed, expected.owed);
        EXPECT_EQ(press.visits, expected.visits);
    }

    // Reads the tint of one star in the pop-up window. The star must exist, as neither the object
    // nor its image is checked for null.
    engine::Color32 StarTint(int star) {
        const std::string path =
            "Canvas/Challenge Container/Window/Stars/Star " + std::to_string(star);
        return Engine().SceneRoot().FindDescendant(path)->GetComponent<engine::Image>()->color;
    }
};

// The first two starts raise the count to 1 and 2 and add a visit each. The third raises it to 3,
// which makes the video due and sets _showAd, but adds no visit because the challenge has not been
// entered.
TEST_F(ChallengeLoaderTest, EveryThirdStartGoesThroughAVideoAndOnlyAnEnteredStartLeavesARecord) {
    ads.readyRewarded = {AdNetwork::Vessa};
    ExpectPress({true, false, 1, false, 1}, "first");
    ExpectPress({true, false, 2, false, 2}, "second");
    ExpectPress({false, true, 3, true, 2}, "third: the video is due");
    EXPECT_TRUE(log_.HasDebug("Start a Rewarded Ad: Welkap.adsInterval..."));
    // A skipped video leaves the flag set. The ready list is filled again so the fourth press has
    // a video to ask for; that press goes by the flag and leaves the count at 3.
    ads.Skip(AdNetwork::Vessa);
    ads.readyRewarded = {AdNetwork::Vessa};
    ExpectPress({false, true, 3, true, 2}, "fourth, after the skip: asked again, not counted");
    EXPECT_TRUE(log_.HasDebug("Start a Rewarded Ad: _showAd..."));
    // Only completion enters the challenge, adds the third visit and clears the flag.
    ads.Complete(AdNetwork::Vessa);
    Frames(1);
    EXPECT_EQ(Engine().LoadedSceneName(), "Challenge");
    EXPECT_EQ(Player().GetChallengeVisits(kNode), 3);
    EXPECT_FALSE(store.Has("_showAd"));
}

// Three separate reasons to bypass the ads, each pressed four times so that a due start would
// certainly be among them.
TEST_F(ChallengeLoaderTest, WithoutAnAdDueTheChallengeStartsDirectly) {
    // The flag counted tells whether the presses raise _chaptersPlayed. A bypass for kids or for a
    // scheduler that is not ready leaves the count alone, while interval 0 still counts.
    struct Case {
        std::string what;
        std::string mode;
        bool adsReady;
        int interval;
        bool owedBefore;
        bool counted;
    };
    const Case cases[] = {
        {"interval 0", "adults", true, 0, false, true},
        {"scheduler not ready, ad owed", "adults", false, 3, true, false},
        {"kids, ad owed", "kids", true, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads.readyRewarded = {AdNetwork::Vessa};
        Player().gameMode = c.mode;
        // Clearing the records makes the visits begin at zero in each case, so they equal the
        // number of the start.
        Player().challenges.clear();
        Welkap::adsReady = c.adsReady;
        Welkap::adsInterval = c.interval;
        // With 2 stored, a counted case runs through 3, 4, 5 and 6, and an uncounted one stays at
        // 2. An ad owed beforehand stays owed throughout.
        store.SetInt("_chaptersPlayed", 2);
        if (c.owedBefore) {
            store.SetString("_showAd", "true");
        } else {
            store.Delete("_showAd");
        }
        for (int start = 1; start <= 4; ++start) {
            ExpectPress({true, false, c.counted ? 2 + start : 2, c.owedBefore, start},
                        "start " + std::to_string(start));
        }
        if (!c.counted) {
            EXPECT_TRUE(log_.HasDebug("Start Challenge without an Ad..."));
        }
    }
}

// The player is not held up when no video is ready. The first press counts to 3 and sets the flag;
// the second finds the flag, so it does not count again, yet both enter and add a visit.
TEST_F(ChallengeLoaderTest, AVideoThatCannotShowLetsTheChallengeStartAndStaysOwed) {
    ads.readyRewarded.clear();
    store.SetInt("_chaptersPlayed", 2);
    ExpectPress({true, false, 3, true, 1}, "due, nothing ready");
    ExpectPress({true, false, 3, true, 2}, "owed, nothing ready");
}

// Repeated presses during the start delay must collapse into one start, whether it is direct or
// goes through a video.
TEST_F(ChallengeLoaderTest, PressesWithinTheDelayStartTheChallengeOnce) {
    for (const bool throughAd : {false, true}) {
        SCOPED_TRACE(throughAd ? "through a video" : "direct");
        ads.readyRewarded = {AdNetwork::Vessa};
        ads.calls.clear();
        // From 2 the next start makes a video due, and from 0 it does not, so a single start ends
        // at 3 or 1. A second one getting through would show up as 4 or 2.
        store.SetInt("_chaptersPlayed", throughAd ? 2 : 0);
        Player().challenges.clear();
        zintra::Challenger& node = Node(kNode);
        Tap(node);
        PopUp().StartChallengeFromButton();
        PopUp().IncreaseChapter();
        // Three frames are shorter than the start delay, so the second round of presses arrives
        // while the first start is still pending.
        Frames(3);
        PopUp().StartChallengeFromButton();
        PopUp().IncreaseChapter();
        Seconds(0.6);
        EXPECT_EQ(store.GetInt("_chaptersPlayed"), throughAd ? 3 : 1);
        EXPECT_EQ(ads.Count("Show Vessa Default"), throughAd ? 1 : 0);
        // The video is shown but never completed here, so that path leaves no visit.
        EXPECT_EQ(Player().GetChallengeVisits(kNode), throughAd ? 0 : 1);
        if (Engine().LoadedSceneName() == "Challenge") {
            ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        }
    }
}

// The mark is written to both Welkap and the store. On the video path it is already in place while
// the video is showing, before the challenge is entered.
TEST_F(ChallengeLoaderTest, EveryStartMarksWhetherItIsTheLastChapter) {
    ads.readyRewarded = {AdNetwork::Vessa};
    store.SetInt("_chaptersPlayed", 2);
    const Press throughAd = PressPlay(true);
    EXPECT_TRUE(throughAd.video);
    EXPECT_TRUE(Welkap::lastChallenge);
    EXPECT_EQ(store.GetString("_lastChallenge"), "true");
    ads.Complete(AdNetwork::Vessa);
    Frames(1);
    ASSERT_TRUE(Engine().LoadSceneNow("Menu"));

    // A later start has to overwrite the mark with false; otherwise the true from the start before
    // would remain.
    const Press direct = PressPlay(false);
    EXPECT_TRUE(direct.entered);
    EXPECT_FALSE(Welkap::lastChallenge);
    EXPECT_EQ(store.GetString("_lastChallenge"), "false");
}

// Available soon takes precedence over unlocked, and one panel at most is open at a time. A node
// that cannot be played still shows its title and blocks the settings button.
TEST_F(ChallengeLoaderTest, TheNodeDecidesThePanelAndOnlyAnOpenNodeFillsTheGlobalState) {
    struct Case {
        std::string what;
        bool availableSoon;
        bool unlocked;
        std::string shownPanel;
    };
    const Case cases[] = {
        {"available soon, even unlocked", true, true, "Soon"},
        {"locked", false, false, "Locked"},
        {"unlocked", false, true, "Unlocked"},
    };
    const std::string window = "Canvas/Challenge Container/Window/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These marker values cannot come from a node, so finding them unchanged shows that a
        // closed node wrote nothing. An open one replaces them with its name and its template's
        // score, 77.
        Welkap::activeChallenge = "before";
        Welkap::secondStarScore = -1;
        zintra::Challenger& node = Node(kNode + c.what, c.unlocked);
        node.availableSoon = c.availableSoon;
        Tap(node);
        for (const std::string panel : {"Soon", "Locked", "Unlocked"}) {
            EXPECT_EQ(IsActive(window + panel), panel == c.shownPanel) << panel;
        }
        const bool open = c.shownPanel == "Unlocked";
        EXPECT_EQ(IsActive(window + "Stars"), open);
        EXPECT_EQ(Welkap::activeChallenge, open ? kNode + c.what : "before");
        EXPECT_EQ(Welkap::secondStarScore, open ? 77 : -1);
        EXPECT_EQ(Engine().Find(window + "Title")->GetComponent<engine::Text>()->text,
                  kNode + c.what);
        EXPECT_FALSE(
            Engine().Find("Canvas/Button Settings")->GetComponent<engine::Button>()->interactable);
    }
}

// The pop-up is reopened after each change because the stars are tinted when it opens.
TEST_F(ChallengeLoaderTest, TheStarsShowTheStoredStarsAndTheResultsGoIntoTheGlobalState) {
    const engine::Color32 on{255, 255, 255, 255};
    const engine::Color32 off{128, 128, 128, 255};
    // AddChallengeData takes no name, so the active challenge has to be set before the record is
    // created and filled.
    Player().activeChallenge = kNode;
    Player().AddChallengeData();
    Player().SetChallengeScore(140);
    Player().SetSuccess(88);
    for (const int stars : {0, 2, 3}) {
        SCOPED_TRACE(stars);
        Player().SetChallengeStars(stars);
        Tap(Node(kNode));
        // Star n is lit when at least n stars are stored: with 2, the first and second are white
        // and the third is grey.
        EXPECT_EQ(StarTint(1), stars >= 1 ? on : off);
        EXPECT_EQ(StarTint(2), stars >= 2 ? on : off);
        EXPECT_EQ(StarTint(3), stars >= 3 ? on : off);
        EXPECT_EQ(Welkap::currentChallengeStars, stars);
        EXPECT_EQ(Welkap::currentChallengeScore, 140);
        EXPECT_EQ(Welkap::currentChallengeSuccess, 88);
    }
}

// The drawn colour is written into the node itself and into Welkap, and the next opening draws
// again instead of keeping it.
TEST_F(ChallengeLoaderTest, ANodeWithoutItsOwnColourDrawsOneOfTheTwentyAtEveryOpening) {
    // A fixed seed makes the twelve draws repeatable, so the check for more than one colour cannot
    // fail by chance from run to run.
    engine::Random::Seed(5);
    std::set<std::string> palette;
    for (const std::string& hex : PopUp().colors) {
        const engine::Color32 c = Welkap::HexToColor32(hex);
        palette.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    // A set drops duplicates, so a size of 20 also shows that no two palette entries are the same
    // colour.
    ASSERT_EQ(palette.size(), 20U);
    zintra::Challenger& drawn = Node(kNode);
    std::set<std::string> seen;
    for (int opening = 0; opening < 12; ++opening) {
        Tap(drawn);
        const engine::Color32 c = drawn.challengeBackground;
        const std::string key =
            std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
        EXPECT_TRUE(palette.count(key) == 1) << key;
        EXPECT_EQ(Welkap::challengeBackground, c);
        seen.insert(key);
    }
    // Twelve openings need not reach the whole palette; two different colours are enough to show
    // that it is not drawn just once.
    EXPECT_GT(seen.size(), 1U);

    zintra::Challenger& custom = Node("Custom");
    // With this flag set the node's own colour is passed on unchanged and no draw replaces it.
    custom.useCustomColor = true;
    custom.challengeBackground = {1, 2, 3, 255};
    Tap(custom);
    EXPECT_EQ(custom.challengeBackground, (engine::Color32{1, 2, 3, 255}));
    EXPECT_EQ(Welkap::challengeBackground, (engine::Color32{1, 2, 3, 255}));
}

// LoadChallenge needs a selected node and exactly one touch. Each half of the test breaks one of
// the two conditions.
TEST_F(ChallengeLoaderTest, NothingSelectedOrNotOneTouchOpensNothing) {
    Node(kNode);
    engine::Input::PointerDown(7, {1, 1});
    Frames(1);
    engine::EventSystem::Current()->SetSelected(nullptr);
    PopUp().LoadChallenge();
    EXPECT_FALSE(IsActive("Canvas/Challenge Container"));
    EXPECT_TRUE(log_.HasError("No challenge node selected: the pop-up stays closed"));

    zintra::Challenger& node = Node("Other");
    // Pointer 7 has not been released, so this makes two touches at once. The node is properly
    // selected this time, which leaves the touch count as the reason for refusing.
    engine::Input::PointerDown(8, {2, 2});
    Frames(1);
    engine::EventSystem::Current()->SetSelected(&node.gameObject());
    PopUp().LoadChallenge();
    EXPECT_FALSE(IsActive("Canvas/Challenge Container"));

    // Play with nothing opened starts nothing.
    PopUp().StartChallengeFromButton();
    Seconds(0.3);
    EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
}

// Starting a challenge replaces the stored scroll position with the one found on the map content,
// here 5200.
TEST_F(ChallengeLoaderTest, TheMapPositionIsKeptOnlyWhenTheMapContentExists) {
    Player().scrollPosition = 14016.0F;
    const Press withContent = PressPlay();
    ASSERT_TRUE(withContent.entered);
    EXPECT_FLOAT_EQ(Player().scrollPosition, 5200.0F);
    EXPECT_EQ(Player().realChallenge, "STAR_77");
    EXPECT_EQ(Player().activeChallenge, kNode);

    Engine().Destroy(Engine().Find("Canvas/Panel Main"));
    // The frame lets the removal of Panel Main take effect before the next press looks for it.
    Frames(1);
    Player().scrollPosition = 14016.0F;
    const Press withoutContent = PressPlay();
    EXPECT_TRUE(withoutContent.entered);
    EXPECT_TRUE(log_.HasError("Panel Main not found in Hierarchy..."));
    EXPECT_TRUE(log_.HasError("Content not found in Hierarchy..."));
    // Without the content the start still goes ahead, and the earlier position is kept rather than
    // overwritten with a meaningless one.
    EXPECT_FLOAT_EQ(Player().scrollPosition, 14016.0F);
}

// Opening a node whose template is missing is allowed: the score falls back to 49 and the error
// names the template. The refusal comes only when play is pressed.
TEST_F(ChallengeLoaderTest, AMissingTemplateGivesTheDefaultSecondStarScore) {
    Tap(Node(kNode, true, "NO_SUCH_TEMPLATE"));
    EXPECT_EQ(Welkap::secondStarScore, 49);
    EXPECT_TRUE(log_.HasError(
        "No second-star score in the challenge template 'NO_SUCH_TEMPLATE': the default applies"));
}

TEST_F(ChallengeLoaderTest, ANodeWithoutAnExistingTemplateStartsNothingAndTheMapGoesOn) {
    Welkap::adsReady = true;
    // With 2 stored, a counted start would reach 3 and make a video due. An unchanged 2 therefore
    // shows that the template is checked before anything is counted.
    store.SetInt("_chaptersPlayed", 2);
    for (const char* missing : {"NO_SUCH_TEMPLATE", ""}) {
        SCOPED_TRACE(missing);
        Tap(Node(kNode, true, missing));
        PopUp().StartChallengeFromButton();
        Seconds(0.3);
        EXPECT_EQ(Engine().LoadedSceneName(), "Menu");
        EXPECT_TRUE(log_.HasError(std::string("Node ") + kNode + ": its challenge template '" +
                                  missing + "' does not exist; it cannot start"));
        EXPECT_EQ(Player().GetChallengeVisits(kNode), 0);
        EXPECT_EQ(store.GetInt("_chaptersPlayed"), 2) << "nothing counted for the ad interval";
    }
    // The same node name with an existing template enters normally, so the earlier refusals leave
    // nothing behind that blocks it.
    EXPECT_TRUE(PressPlay().entered) << "a node with its challenge still starts";
}

}  // namespace
