/*
 * Checks how a challenge's full name is cut into island, chapter and number, and how the caption
 * is put together from such a name and the level counts. Both tests walk a table with EXPECT
 * checks, so a failing row reports its input and the later rows still run. The caption rows show
 * the same cut at work: the island stands on the first line, the chapter on the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "challenge/ChallengeCaption.h"

namespace {

using zintra::ChallengeCaption;
using zintra::SplitChallengeName;

struct SplitCase {
    const char* name;
    const char* island;
    const char* chapter;
    const char* number;
};

TEST(SplitChallengeNameTest, IslandChapterAndNumber) {
    // A hyphen between spaces wins over a bare one, which is why Jack-o-Lantern Isle and Chapter
    // 2-B stay whole. A name without the spaced form, such as a-b, is cut at its bare hyphen.
    const SplitCase cases[] = {
        {"Bat Island - Chapter 7", "Bat Island", "Chapter 7", "7"},
        {"Bat Island - Chapter 12", "Bat Island", "Chapter 12", "12"},
        {"Jack-o-Lantern Isle - Chapter 3", "Jack-o-Lantern Isle", "Chapter 3", "3"},
        {"Ice-Cold - Chapter 2-B", "Ice-Cold", "Chapter 2-B", "2-B"},
        {"Bat Island-Chapter 7", "Bat Island", "Chapter 7", "7"},
        {"Bat Island", "Bat Island", "", ""},
        {"Bat Island - ", "Bat Island", "", ""},
        {"-", "", "", ""},
        {" - Chapter 1", "", "Chapter 1", "1"},
        {"a-b", "a", "b", "b"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto split = SplitChallengeName(c.name);
        EXPECT_EQ(split.island, c.island) << '"' << c.name << '"';
        EXPECT_EQ(split.chapter, c.chapter) << '"' << c.name << '"';
        EXPECT_EQ(split.chapterNumber, c.number) << '"' << c.name << '"';
    }
}

struct CaptionCase {
    const char* name;
    int totalLevels;
    int levelsLeft;
    const char* expected;
};

TEST(ChallengeCaptionTest, StageWhilePlayingAndCompletedAtTheEnd) {
    // The stage is totalLevels - levelsLeft + 1, so 4 levels with 3 left give 4 - 3 + 1 = 2. Zero
    // left switches to Completed, except in the NEW CHALLENGE rows, which ignore the count.
    const CaptionCase cases[] = {
        {"", 4, 3, "NEW CHALLENGE"},
        {"", 4, 0, "NEW CHALLENGE"},
        {"Bat Island - Chapter 7", 4, 3, "Bat Island\nChapter 7 - Stage 2/4"},
        {"Bat Island - Chapter 7", 4, 4, "Bat Island\nChapter 7 - Stage 1/4"},
        {"Bat Island - Chapter 7", 4, 1, "Bat Island\nChapter 7 - Stage 4/4"},
        {"Bat Island - Chapter 7", 4, 0, "Bat Island\nChapter 7 Completed"},
        {"Jack-o-Lantern Isle - Chapter 3", 1, 1, "Jack-o-Lantern Isle\nChapter 3 - Stage 1/1"},
        {"Jack-o-Lantern Isle - Chapter 3", 1, 0, "Jack-o-Lantern Isle\nChapter 3 Completed"},
        {"Bat Island", 2, 2, "Bat Island\nStage 1/2"},
        {"Bat Island", 2, 0, "Bat Island\nCompleted"},
        {"-", 1, 1, "\nStage 1/1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChallengeCaption(c.name, c.totalLevels, c.levelsLeft), c.expected)
            << '"' << c.name << "\" " << c.levelsLeft << " of " << c.totalLevels << " left";
    }
}

}  // namespace
