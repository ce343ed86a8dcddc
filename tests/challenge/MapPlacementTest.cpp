/*
 * Checks how a menu map comes up from stored state: the scroll position from the player record,
 * and each section's look from an integer in the settings. The tests write that state first, then
 * call Build and Open, since the map takes it in as it opens. They compare the active flags of
 * Challenges and Road with the stored number, then call HideShow directly to see the look step on.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "challenge/HideShowRoads.h"
#include "challenge/MapScene.h"
#include "platform/animation/Animation.h"

namespace {

using challengetest::MapScene;

class MapPlacementTest : public MapScene {
protected:
    zintra::HideShowRoads& Roads(const std::string& section) {
        return *Section(section)
                    .FindDescendant("Buttons/Road Button")
                    ->GetComponent<zintra::HideShowRoads>();
    }
    // activeSelf reads the object's own flag, so the answer doesn't depend on whether a parent is
    // active.
    bool NodesShown(const std::string& section) {
        return Section(section).FindChild("Challenges")->activeSelf();
    }
    bool RoadShown(const std::string& section) {
        return Section(section).FindChild("Road")->activeSelf();
    }
    int Stored(const std::string& section) { return settings_.GetInt("quadState " + section); }
};

// The map opens at the remembered position and scrolls only once the main
// panel has opened and settled.
TEST_F(MapPlacementTest, TheKeeperRestoresThePositionAndScrollsAfterThePanelOpens) {
    Player().scrollPosition = 2500;
    Build({{2, 2}, {1}});
    MainPanel().GetComponent<engine::Animation>()->Play("OpenPanel");
    // Left-over motion set before opening, so the zero velocity expected below shows that opening
    // stops the scroll.
    Scrolling().SetVelocity({0, 900});
    Open();

    EXPECT_EQ(Content().rect().position.y, 2500);
    EXPECT_EQ(Scrolling().velocity(), (engine::Vec2{0, 0}));
    // The waits add up: at 0.45 s and 0.65 s scrolling is still off, and by 0.85 s it must be on.
    Seconds(0.45);
    EXPECT_FALSE(Scrolling().enabled()) << "the panel still opens";
    Seconds(0.2);
    EXPECT_FALSE(Scrolling().enabled()) << "settling after the panel";
    Seconds(0.2);
    EXPECT_TRUE(Scrolling().enabled());
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(MapPlacementTest, EachSectionRestoresItsOwnRoadLookAndThePressCycles) {
    settings_.SetInt("quadState Parrot Island", 2);
    Player();
    Build({{1, 1}, {1}});
    Open();

    EXPECT_TRUE(NodesShown("Hare Island"));
    EXPECT_TRUE(RoadShown("Hare Island"));
    // Has tells a look written as 0 apart from a key that was never written.
    EXPECT_TRUE(settings_.Has("quadState Hare Island"));
    EXPECT_EQ(Stored("Hare Island"), 0);
    EXPECT_FALSE(NodesShown("Parrot Island"));
    EXPECT_FALSE(RoadShown("Parrot Island"));

    struct Look {
        int stored;
        bool nodes;
        bool road;
    };
    // Each press builds on the one before, so the order matters: from 2 the look goes to 3, 0, 1
    // and back to 2. Looks 1 and 3 show the same thing, road without nodes, and differ only in
    // what follows.
    for (const Look& look : std::vector<Look>{
             {3, false, true}, {0, true, true}, {1, false, true}, {2, false, false}}) {
        Roads("Parrot Island").HideShow();
        EXPECT_EQ(Stored("Parrot Island"), look.stored);
        EXPECT_EQ(NodesShown("Parrot Island"), look.nodes) << look.stored;
        EXPECT_EQ(RoadShown("Parrot Island"), look.road) << look.stored;
    }
    EXPECT_EQ(Stored("Hare Island"), 0) << "the other section keeps its look";
}

TEST_F(MapPlacementTest, TheKidsMapKeepsItsLookButAPressStillCycles) {
    settings_.SetInt("quadState Whale Island", 2);
    Player("kids");
    Build({{1}, {1}});
    Open();

    EXPECT_EQ(Selector().value, 1) << "the selector shows the player's mode";
    EXPECT_TRUE(NodesShown("Whale Island")) << "not applied in the kids mode";
    EXPECT_EQ(Stored("Whale Island"), 2);
    Roads("Whale Island").HideShow();
    // The press steps from the full look on screen, 0 to 1; stepping from the stored 2 would have
    // given 3.
    EXPECT_EQ(Stored("Whale Island"), 1);
    EXPECT_FALSE(NodesShown("Whale Island"));
    EXPECT_TRUE(RoadShown("Whale Island"));
}

class StoredLookTest : public MapPlacementTest, public testing::WithParamInterface<int> {};

// A stored look out of range is reported and replaced by the full look; the
// section stays usable.
TEST_P(StoredLookTest, AStoredLookOutOfRangeShowsNodesAndRoad) {
    settings_.SetInt("quadState Hare Island", GetParam());
    Player();
    Build({{1}, {1}});
    Open();

    EXPECT_TRUE(log_.HasError("quadState Hare Island"));
    EXPECT_EQ(Stored("Hare Island"), 0);
    EXPECT_TRUE(NodesShown("Hare Island"));
    EXPECT_TRUE(RoadShown("Hare Island"));
    Roads("Hare Island").HideShow();
    EXPECT_EQ(Stored("Hare Island"), 1);
}

// Valid looks run from 0 to 3, so 4 and -1 are the nearest values outside on either side.
INSTANTIATE_TEST_SUITE_P(Stored, StoredLookTest,
                         testing::Values(4, 7, -1, std::numeric_limits<int>::min()));

}  // namespace
