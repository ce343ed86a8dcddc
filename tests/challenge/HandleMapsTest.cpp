/*
 * Checks how the map builder lays out its sections, numbers their nodes, picks the next challenge
 * and restores the scroll position. A test prepares the player, builds sections by node count,
 * adjusts single nodes or stored values and only then opens the map, which does the work being
 * checked. Results are read from the nodes, the content's rectangle, the player's record and the
 * log. Adults and kids form two separate passes, each with its own numbering.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "challenge/MapScene.h"
#include "platform/Engine.h"

namespace {

using challengetest::MapScene;
using challengetest::MapShape;
using zintra::HandleMaps;
using zintra::ZintraInfo;

class HandleMapsTest : public MapScene {};

TEST_F(HandleMapsTest, EachModeNumbersItsNodesAcrossItsSections) {
    Player();
    Build({{10, 12, 8}, {3, 3, 3}});
    Open();

    // Runs on across the sections of 10, 12 and 8 nodes: the first node of Parrot Island is 11 and
    // the last of Seagull Island is 30.
    int expected = 0;
    for (const char* section : {"Hare Island", "Parrot Island", "Seagull Island"}) {
        // The count comes from the built scene, so the total of 30 checked below also confirms
        // that no node is lacking.
        const int nodes = Section(section).FindChild("Challenges")->ChildCount();
        for (int chapter = 1; chapter <= nodes; ++chapter) {
            EXPECT_EQ(Number(Node(NodeName(section, chapter))), std::to_string(++expected));
        }
    }
    EXPECT_EQ(expected, 30);
    // Kids numbering starts again at 1. Two sections of three come before the third, so its last
    // node is 2 * 3 + 3 = 9.
    EXPECT_EQ(Number(Node(NodeName("Whale Island", 1))), "1");
    EXPECT_EQ(Number(Node(NodeName("Scallop Island", 3))), "9");
    EXPECT_TRUE(log_.HasDebug("Total Chapters: 30"));
    EXPECT_TRUE(log_.HasDebug("Challenger Components: 30"));
    EXPECT_TRUE(log_.HasDebug("Total Chapters: 9"));
    // One for each mode, adults and kids.
    EXPECT_EQ(Maps().mapsInitialized, 2);
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(HandleMapsTest, ASectionWithoutNodesIsReportedAndTheOthersNumberOn) {
    Player();
    Build({{3, 0, 2}, {1}});
    Open();

    EXPECT_TRUE(log_.HasError("map section Parrot Island holds no challenge node"));
    EXPECT_FALSE(log_.HasError("map section Seagull Island"));
    // The empty section adds nothing to the count: 3 + 0 + 2 = 5. It still takes up its full
    // height, which is why the content measures three sections.
    EXPECT_EQ(Number(Node(NodeName("Seagull Island", 2))), "5");
    EXPECT_EQ(Content().rect().size.y, 3 * 2336);
    EXPECT_TRUE(Node(NodeName("Seagull Island", 2)).lastChallenge);
}

// The value "stored" in next means that the field keeps what the player held before.
struct NextCase {
    const char* name;
    int played;  // chapters 1 to this have records
    const char* next;
};

void PrintTo(const NextCase& c, std::ostream* out) {
    *out << c.name;
}

class NextChallengeTest : public HandleMapsTest, public testing::WithParamInterface<NextCase> {};

TEST_P(NextChallengeTest, TheFirstNodeWithoutARecordIsTheModesNext) {
    std::vector<std::pair<std::string, int>> records;
    for (int chapter = 1; chapter <= GetParam().played; ++chapter) {
        records.emplace_back(NodeName("Hare Island", chapter), 2);
    }
    ZintraInfo& player = Player("adults", records);
    // Marker texts planted before the map opens. A field that still reads "stored" afterwards was
    // not written, as happens when all ten nodes have records.
    player.firstAdultsChallenge = "stored";
    player.firtKidsChallenge = "stored";
    Build({{10}, {2}});
    Open();

    EXPECT_EQ(player.firstAdultsChallenge, GetParam().next);
    // No kids chapter has a record in any of the cases, so the kids' next challenge is their first
    // node.
    EXPECT_EQ(player.firtKidsChallenge, NodeName("Whale Island", 1));
    EXPECT_TRUE(log_.HasDebug("firtKidsChallenge: Whale Island - Chapter 1"));
}

INSTANTIATE_TEST_SUITE_P(Played, NextChallengeTest,
                         testing::Values(NextCase{"None", 0, "Hare Island - Chapter 1"},
                                         NextCase{"OneToFive", 5, "Hare Island - Chapter 6"},
                                         NextCase{"OneToNine", 9, "Hare Island - Chapter 10"},
                                         NextCase{"All", 10, "stored"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An announced node ends the playable stretch before it: the node in front of
// it is marked last, as is the mode's final node.
TEST_F(HandleMapsTest, NodesBeforeAnnouncedOnesAndTheFinalNodeAreLast) {
    Player();
    Build({{6, 6}, {1}});
    Node(NodeName("Parrot Island", 2)).availableSoon = true;  // node 8
    Node(NodeName("Parrot Island", 3)).availableSoon = true;  // node 9
    Open();

    std::vector<bool> last;
    std::vector<bool> first;
    for (const char* section : {"Hare Island", "Parrot Island"}) {
        for (int chapter = 1; chapter <= 6; ++chapter) {
            last.push_back(Node(NodeName(section, chapter)).lastChallenge);
            first.push_back(Node(NodeName(section, chapter)).firstChallenge);
        }
    }
    // Index 6 is node 7, in front of the announced node 8, and index 11 is the final node 12. Node
    // 8 also stands before an announced node, but is announced itself and so is not marked.
    const std::vector<bool> lastExpected = {false, false, false, false, false, false,
                                            true,  false, false, false, false, true};
    EXPECT_EQ(last, lastExpected);
    EXPECT_TRUE(first[0]);
    EXPECT_EQ(std::count(first.begin(), first.end(), true), 1);
    const zintra::Challenger& only = Node(NodeName("Whale Island", 1));
    EXPECT_FALSE(only.firstChallenge) << "a single node is its mode's last";
    EXPECT_TRUE(only.lastChallenge);
}

TEST_F(HandleMapsTest, SwitchingToKidsShowsTheKidsMapFromItsStartAndSavesOnce) {
    ZintraInfo& player = Player();
    // Seven adults sections against three for kids, so a height or count left over from the adults
    // map could not pass for the right one.
    Build({{2, 2, 2, 2, 2, 2, 2}, {2, 2, 2}});
    Open();
    // Opening the map may already have saved and stepped the ads, so the checks below compare
    // differences.
    const int saves = Saves();
    const int adSteps = AdSteps();

    Selector().SetValueWithoutNotify(1);
    Maps().UpdateValue();

    // No frame runs after the switch: everything below has to be done by the time UpdateValue
    // returns.
    EXPECT_EQ(player.gameMode, "kids");
    for (const char* kids : {"Whale Island", "Dolphin Island", "Scallop Island"}) {
        EXPECT_TRUE(Section(kids).activeSelf()) << kids;
    }
    for (const auto& adults : Maps().mapsForAdults) {
        EXPECT_FALSE(adults->activeSelf()) << adults->name();
    }
    // Three sections of 2336 make 7008. The stored scroll position lies one section lower, at 7008
    // - 2336 = 4672.
    EXPECT_EQ(Content().rect().size, (engine::Vec2{1440, 7008}));
    EXPECT_EQ(Content().rect().position.y, 7008);
    EXPECT_EQ(player.scrollPosition, 4672);
    EXPECT_FALSE(Maps().gameModeChanged);
    EXPECT_EQ(Maps().activeLevels, 3);
    EXPECT_EQ(Saves() - saves, 1);
    EXPECT_EQ(AdSteps() - adSteps, 1);

    // The selector already matches: only the ad scheduler hears of it.
    Maps().UpdateValue();
    EXPECT_EQ(Saves() - saves, 1);
    EXPECT_EQ(AdSteps() - adSteps, 2);
    EXPECT_EQ(player.scrollPosition, 4672);
}

// The height is that of the adults map, the mode shown. Each shape has one adults section, so it
// is 2336 even where that section is empty.
struct EmptyModeCase {
    const char* name;
    MapShape shape;
    float laidOutHeight;
};

void PrintTo(const EmptyModeCase& c, std::ostream* out) {
    *out << c.name;
}

class EmptyModeTest : public HandleMapsTest, public testing::WithParamInterface<EmptyModeCase> {};

// A mode whose sections hold no node still counts its pass: the map lays out
// and the record is saved.
TEST_P(EmptyModeTest, AModeWithoutNodesIsReportedAndTheMapStillLaysOut) {
    Player();
    Build(GetParam().shape);
    // Counted before the map opens, unlike in the mode switch test, because here the save made
    // while opening is the one looked for.
    const int saves = Saves();
    Open();

    // The wording matters: a single section is reported with "holds", so this text matches only
    // the report about the whole mode.
    EXPECT_TRUE(log_.HasError("hold no challenge node"));
    EXPECT_EQ(Maps().mapsInitialized, 2);
    EXPECT_EQ(Content().rect().size.y, GetParam().laidOutHeight);
    EXPECT_GT(Saves(), saves);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EmptyModeTest,
                         testing::Values(EmptyModeCase{"EmptyKidsSections", {{3}, {0, 0}}, 2336},
                                         EmptyModeCase{"NoKidsSections", {{3}, {}}, 2336},
                                         EmptyModeCase{"EmptyAdultsSection", {{0}, {2}}, 2336}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finite position off the map moves to the nearer end, -50 to 0 and 1e9 to 7008. Infinity and
// NaN have no meaningful nearer end and fall back to the start at 4672.
struct PositionCase {
    const char* name;
    float stored;
    float placed;
    bool reported;
};

void PrintTo(const PositionCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredPositionTest : public HandleMapsTest,
                           public testing::WithParamInterface<PositionCase> {};

// Three sections: the map shows positions 0 to 7008, and starts at 4672.
TEST_P(StoredPositionTest, APositionOffTheMapIsReportedAndReplaced) {
    ZintraInfo& player = Player();
    // Has to be stored before the map opens, since opening is what reads and checks it.
    player.scrollPosition = GetParam().stored;
    Build({{2, 2, 2}, {1}});
    Open();

    EXPECT_EQ(Content().rect().position.y, GetParam().placed);
    // The replacement is also written back to the player, so the bad value is not kept for the
    // next time.
    EXPECT_EQ(player.scrollPosition, GetParam().placed);
    EXPECT_EQ(log_.HasError("scrollPosition"), GetParam().reported);
    EXPECT_EQ(Node(NodeName("Hare Island", 1)).unlocked, true) << "the map stays usable";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, StoredPositionTest,
    testing::Values(PositionCase{"InRange", 3000, 3000, false},
                    PositionCase{"Top", 7008, 7008, false}, PositionCase{"Negative", -50, 0, true},
                    PositionCase{"BeyondTheTop", 1e9F, 7008, true},
                    PositionCase{"Infinite", std::numeric_limits<float>::infinity(), 4672, true},
                    PositionCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 4672,
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandleMapsTest, ASecondBuilderDestroysItsObjectAndADisabledOneRemovesItself) {
    Player();
    Build({{2}, {1}});
    Open();
    HandleMaps* first = &Maps();

    engine::GameObject* copy = Engine().CreateObject("Second Content");
    // The component is added to an inactive object, so it starts up only when the object is
    // switched on, with the first builder already in place.
    copy->SetActive(false);
    copy->AddComponent<HandleMaps>();
    copy->SetActive(true);
    // A raw pointer would dangle once the copy is destroyed; the handle turns false instead and
    // can still be asked.
    const engine::Handle<engine::GameObject> copyHandle(copy);
    Frames(1);

    EXPECT_TRUE(log_.HasDebug("Selfdestruct HandleMaps..."));
    EXPECT_FALSE(copyHandle);
    EXPECT_EQ(HandleMaps::Instance(), first);

    // Here only the component goes. The content object stays, so the last check can still search
    // it.
    Content().SetActive(false);
    Frames(1);
    EXPECT_EQ(HandleMaps::Instance(), nullptr);
    EXPECT_EQ(Content().GetComponent<HandleMaps>(), nullptr);
}

}  // namespace
