/*
 * Checks when the nodes of a challenge map open: at once, after a delay and an animation clip, or
 * not at all. Each test names the player and the records, builds a map of the wanted shape, opens
 * it and then lets simulated time pass to watch the states change. What a node depends on has to
 * be in place before the map opens. Both the unlocked flag and the look of a node are compared,
 * since the two could drift apart.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "challenge/MapScene.h"
#include "core/Welkap.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"

namespace {

using challengetest::MapScene;
using zintra::Challenger;
using zintra::Welkap;

// Six nodes leave one locked at the end: with chapters 1 to 4 played, 5 opens by its clip and 6
// must stay shut.
constexpr int kNodes = 6;

class ChallengerTest : public MapScene {
protected:
    // Records and nodes share this name, for example "Hare Island - Chapter 3", which is how a
    // record finds its node.
    std::string Hare(int chapter) { return NodeName("Hare Island", chapter); }
    Challenger& HareNode(int chapter) { return Node(Hare(chapter)); }
    bool Animates(int chapter) {
        return HareNode(chapter).gameObject().GetComponent<engine::Animation>()->IsPlaying();
    }
    // Each listed chapter gets a record with one star; whether a record exists is what counts
    // here, not its stars.
    std::vector<std::pair<std::string, int>> Played(const std::vector<int>& chapters) {
        std::vector<std::pair<std::string, int>> records;
        for (int chapter : chapters) {
            records.emplace_back(Hare(chapter), 1);
        }
        return records;
    }
};

// The chapters in unlockedAtOnce are open as soon as the map is; animated is the one chapter that
// follows after its clip.
struct Progress {
    const char* name;
    std::vector<int> played;
    std::set<int> unlockedAtOnce;
    int animated;  // 0: none
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const Progress& c, std::ostream* out) {
    *out << c.name;
}

class ChallengerProgressTest : public ChallengerTest,
                               public testing::WithParamInterface<Progress> {};

// Green at once: the first node and every node with a record; the first node
// without a record unlocks after its delay and clip, and a tap before then
// finds it still locked.
TEST_P(ChallengerProgressTest, RecordsUnlockNodesAndTheNextOneUnlocksAfterItsClip) {
    const Progress& progress = GetParam();
    Player("adults", Played(progress.played));
    // The first list holds the node counts of the adults sections, the second those of the kids
    // sections.
    Build({{kNodes}, {2}});
    Open();

    for (int chapter = 1; chapter <= kNodes; ++chapter) {
        const bool open = progress.unlockedAtOnce.contains(chapter);
        EXPECT_EQ(HareNode(chapter).unlocked, open) << chapter;
        EXPECT_TRUE(open ? LooksUnlocked(HareNode(chapter)) : LooksLocked(HareNode(chapter)))
            << chapter;
    }
    // The two steps bracket the timing: at 1.4 s the delay still runs, at 1.7 s the clip plays,
    // and by 2.7 s it has ended.
    Seconds(1.4);
    if (progress.animated != 0) {
        EXPECT_FALSE(HareNode(progress.animated).unlocked) << "a tap during the delay";
        Seconds(0.3);
        EXPECT_TRUE(Animates(progress.animated));
        EXPECT_FALSE(HareNode(progress.animated).unlocked) << "a tap during the clip";
    }
    Seconds(1.0);
    for (int chapter = 1; chapter <= kNodes; ++chapter) {
        // Only one node may join the open ones. If the clip set off the next node in turn, chapter
        // 6 would fail here in the OneToFour case.
        const bool open = progress.unlockedAtOnce.contains(chapter) || chapter == progress.animated;
        EXPECT_EQ(HareNode(chapter).unlocked, open) << chapter;
        EXPECT_FALSE(Animates(chapter)) << chapter;
    }
    if (progress.animated != 0) {
        EXPECT_TRUE(LooksUnlocked(HareNode(progress.animated))) << "the clip's colours";
    }
}

// With no record, chapter 1 is itself the next node and is open already, so nothing animates. In
// the last row the gap at 3 gets the clip although 4 is already open.
INSTANTIATE_TEST_SUITE_P(Records, ChallengerProgressTest,
                         testing::Values(Progress{"None", {}, {1}, 0},
                                         Progress{"OneToFour", {1, 2, 3, 4}, {1, 2, 3, 4}, 5},
                                         Progress{"OneTwoAndFour", {1, 2, 4}, {1, 2, 4}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengerTest, StarsLightByTheStoredCount) {
    // Chapter n holds n - 1 stars, which gives the four possible counts on one map. A record with
    // no stars is still a record.
    Player("adults", {{Hare(1), 0}, {Hare(2), 1}, {Hare(3), 2}, {Hare(4), 3}});
    Build({{4}, {1}});
    Open();
    for (int stars = 0; stars <= 3; ++stars) {
        const Challenger& node = HareNode(stars + 1);
        EXPECT_EQ(node.stars, stars);
        const engine::Handle<engine::GameObject>* lights[] = {&node.star1, &node.star2,
                                                              &node.star3};
        for (int star = 0; star < 3; ++star) {
            // Stars light from the left: with a count of 2, indexes 0 and 1 are on and index 2 is
            // off.
            EXPECT_EQ((*lights[star])->GetComponent<engine::Image>()->color,
                      star < stars ? node.starOn : node.starOff)
                << stars << " stars, star " << star + 1;
        }
    }
}

struct TesterCase {
    const char* name;
    const char* cheater;
    const char* playerName;
    bool testerRuleApplies;
};

void PrintTo(const TesterCase& c, std::ostream* out) {
    *out << c.name;
}

class ChallengerTesterTest : public ChallengerTest,
                             public testing::WithParamInterface<TesterCase> {};

// The tester sees every node open at once but the announced one; "null" names
// nobody, not even a player of that name.
TEST_P(ChallengerTesterTest, TheTesterFindsEveryNodeButTheAnnouncedOneOpen) {
    const TesterCase& tester = GetParam();
    // The tester's name and the player's name are both set before the map opens, and no record is
    // given, so any node open beyond the first is due to the tester rule.
    Welkap::cheater = tester.cheater;
    Player().playerName = tester.playerName;
    Build({{kNodes}, {1}});
    // Set between Build and Open, so the node already carries the mark when the map is opened.
    HareNode(4).availableSoon = true;
    Open();

    EXPECT_TRUE(HareNode(1).unlocked);
    for (int chapter = 2; chapter <= kNodes; ++chapter) {
        const bool open = tester.testerRuleApplies && chapter != 4;
        EXPECT_EQ(HareNode(chapter).unlocked, open) << chapter;
        EXPECT_TRUE(open ? LooksUnlocked(HareNode(chapter)) : LooksLocked(HareNode(chapter)))
            << chapter;
    }
    // Long enough for a delay and clip to finish, so an unlock that merely came late would be
    // caught.
    Seconds(2.5);
    EXPECT_FALSE(HareNode(4).unlocked) << "never by the tester rule or a clip";
}

INSTANTIATE_TEST_SUITE_P(Names, ChallengerTesterTest,
                         testing::Values(TesterCase{"Tester", "Ada", "Ada", true},
                                         TesterCase{"OtherPlayer", "Ada", "Bea", false},
                                         TesterCase{"NullNamesNobody", "null", "null", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving the mode and coming back enables the nodes again: the next node is
// locked once more and unlocks again with its clip.
TEST_F(ChallengerTest, SwitchingModesAndBackRunsTheUnlockAgain) {
    Player("adults", Played({1, 2}));
    Build({{kNodes}, {2}});
    Open();
    Seconds(2.5);
    ASSERT_TRUE(HareNode(3).unlocked);

    // Changing the value silently and then calling UpdateValue runs the switch exactly once. Value
    // 1 stands for kids and 0 for adults.
    Selector().SetValueWithoutNotify(1);
    Maps().UpdateValue();
    Frames(1);
    Selector().SetValueWithoutNotify(0);
    Maps().UpdateValue();
    Frames(1);

    // The clip opened node 3 without leaving a record, so on return it is again the first node
    // lacking one.
    EXPECT_FALSE(HareNode(3).unlocked);
    EXPECT_TRUE(LooksLocked(HareNode(3)));
    Seconds(2.5);
    EXPECT_TRUE(HareNode(3).unlocked);
    EXPECT_TRUE(LooksUnlocked(HareNode(3)));
}

}  // namespace
