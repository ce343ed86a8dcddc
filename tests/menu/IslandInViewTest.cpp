/*
 * Checks which island a scroll position stands for, first through the static calculation with
 * plain numbers, then through the label of a loaded menu. The second half moves the scroll content
 * by hand and reads the name after one frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu/MenuShell.h"

namespace {

using zintra::SettingsManager;

// The maps stack their islands from the bottom: seven for adults, three for
// kids, so position 0 shows the last one and 2336 × (islands - 1) the first.
TEST(IslandInViewTest, TheContentPositionNamesTheIslandHalvesGoingToTheEvenOne) {
    struct Case {
        float y;
        const char* mode;
        int island;
    };
    // For adults 1168 is half a step: 7 - 1168 / 2336 = 6.5 becomes 6, and 3504 gives 5.5, also 6,
    // while 3505 falls to 5. Kids add 7, so 4672 gives 3 - 2 + 7 = 8. A result outside the islands
    // is 0.
    for (const Case& c : {Case{14016, "adults", 1}, Case{0, "adults", 7}, Case{1168, "adults", 6},
                          Case{3504, "adults", 6}, Case{3505, "adults", 5},
                          Case{-2336, "adults", 0}, Case{16352, "adults", 0}, Case{4672, "kids", 8},
                          Case{0, "kids", 10}, Case{7008, "kids", 0}}) {
        const int sections = std::string(c.mode) == "kids" ? 3 : 7;
        EXPECT_EQ(SettingsManager::IslandInView(c.y, c.mode, sections), c.island)
            << c.y << " " << c.mode;
    }
}

class IslandNameTest : public menutest::MenuShell {
protected:
    void ScrollTo(float y) {
        Object("Canvas/Panel Main/Scroll View/Viewport/Content").rect().position.y = y;
        Frames(1);
    }
};

TEST_F(IslandNameTest, TheIslandInViewIsNamedAndAPositionOutsideTheIslandsChangesNothing) {
    OpenMenu();
    EXPECT_EQ(IslandName(), "Hare Island") << "the map opens on the first island";
    ScrollTo(14016 - 1167);
    EXPECT_EQ(IslandName(), "Hare Island");
    ScrollTo(14016 - 1168);
    EXPECT_EQ(IslandName(), "Parrot Island") << "an exact half goes to the even neighbour";
    ScrollTo(0);
    EXPECT_EQ(IslandName(), "Holland at Sea");
    // This position yields 0, so label and pointer keep the seventh island.
    ScrollTo(-2336);
    EXPECT_EQ(IslandName(), "Holland at Sea");
    EXPECT_EQ(Settings().islandPointer, 7);
}

TEST_F(IslandNameTest, TheKidsMapsNameTheIslandsFromTheEighth) {
    OpenMenu("kids");
    EXPECT_EQ(IslandName(), "Whale Island");
    ScrollTo(0);
    EXPECT_EQ(IslandName(), "Scallop Island");
}

}  // namespace
