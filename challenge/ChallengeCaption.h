#pragma once

#include <string>
#include <string_view>

namespace zintra {

// A challenge node's name taken apart: "Bat Island - Chapter 7" gives the
// island "Bat Island", the chapter "Chapter 7" and its number "7". The island
// is everything before the last separator, so map names may hold hyphens.
// A name without any "-" is all island, with an empty chapter.
struct ChapterName {
    std::string island;
    std::string chapter;
    std::string chapterNumber;
};

ChapterName SplitChallengeName(std::string_view challengeName);

// The caption between levels: "NEW CHALLENGE" without a challenge; island and
// "Chapter N - Stage S/T" while levels are left; island and
// "Chapter N Completed" once none is. Stage S counts from 1. The words are the
// current language's; the island keeps the name its data gives it.
std::string ChallengeCaption(std::string_view challengeName, int totalLevels, int levelsLeft);

}  // namespace zintra
