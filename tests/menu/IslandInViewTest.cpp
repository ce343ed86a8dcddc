#include <gtest/gtest.h>

#include "menu/MenuShell.h"

namespace {

using zintra::SettingsManager;

TEST(IslandInViewTest, TheContentPositionNamesTheIslandHalvesGoingToTheEvenOne) {
    struct Case {
        float y;
        const char* mode;
        int island;
    };
    for (const Case& c : {Case{0, "adults", 1}, Case{1168, "adults", 2}, Case{3504, "adults", 2},
                          Case{3505, "adults", 3}, Case{-2336, "adults", 0}, Case{0, "kids", 8},
                          Case{4672, "kids", 10}}) {
        EXPECT_EQ(SettingsManager::IslandInView(c.y, c.mode), c.island) << c.y << " " << c.mode;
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
    ScrollTo(0);
    EXPECT_EQ(IslandName(), "Hare Island");
    ScrollTo(1168);
    EXPECT_EQ(IslandName(), "Parrot Island");
    ScrollTo(-2336);
    EXPECT_EQ(IslandName(), "Parrot Island");
    EXPECT_EQ(Settings().islandPointer, 2);
}

TEST_F(IslandNameTest, TheKidsMapsNameTheIslandsFromTheEighth) {
    OpenMenu("kids");
    ScrollTo(0);
    EXPECT_EQ(IslandName(), "Whale Island");
}

}  // namespace
