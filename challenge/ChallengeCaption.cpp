/*
 * Turns a challenge's name into the caption shown between levels. ChallengeCaption takes the name
 * apart through SplitChallengeName, which gets the cut from SeparatorOf and cleans both sides with
 * Trimmed. The helpers work on views of the caller's text, and characters are copied only into the
 * returned strings. Nothing is kept between calls.
 */
#include "challenge/ChallengeCaption.h"

#include "platform/localization/KeyedText.h"

namespace zintra {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    // Text of blanks alone ends here: substr with npos as its start would throw.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Where the island ends: the spaced separator if there is one, else the last
// hyphen, so that "Jack-o-Lantern - Chapter 3" keeps its island whole.
std::string_view::size_type SeparatorOf(std::string_view name, std::string_view::size_type& width) {
    // In "Jack-o-Lantern - Chapter 3" the separator is found at 14, so the island is the first 14
    // characters and the chapter starts at 17.
    if (const auto spaced = name.rfind(" - "); spaced != std::string_view::npos) {
        width = 3;
        return spaced;
    }
    width = 1;
    return name.rfind('-');
}

}  // namespace

ChapterName SplitChallengeName(std::string_view challengeName) {
    std::string_view::size_type width = 0;
    const auto separator = SeparatorOf(challengeName, width);
    if (separator == std::string_view::npos) {
        return {std::string(Trimmed(challengeName)), {}, {}};
    }
    // A name that ends in its separator gives an empty chapter, which the caption then treats like
    // a name without one.
    const std::string_view chapter = Trimmed(challengeName.substr(separator + width));
    const auto lastBlank = chapter.find_last_of(kBlanks);
    // The number is the last word of the chapter, "3" in "Chapter 3"; a chapter of one word is its
    // own number.
    const std::string_view number =
        lastBlank == std::string_view::npos ? chapter : chapter.substr(lastBlank + 1);
    return {std::string(Trimmed(challengeName.substr(0, separator))), std::string(chapter),
            std::string(number)};
}

std::string ChallengeCaption(std::string_view challengeName, int totalLevels, int levelsLeft) {
    if (challengeName.empty()) {
        return engine::KeyedText("Caption.NewChallenge", "NEW CHALLENGE", {});
    }
    const ChapterName name = SplitChallengeName(challengeName);
    if (levelsLeft <= 0) {
        if (name.chapter.empty()) {
            return name.island + "\n" + engine::KeyedText("Caption.Completed", "Completed", {});
        }
        return name.island + "\n" +
               engine::KeyedText("Caption.ChapterCompleted", "Chapter {CHAPTER} Completed",
                                 {{"CHAPTER", name.chapterNumber}});
    }
    // With 5 levels and 3 left, the stage is 5 - 3 + 1 = 3, shown as 3/5.
    const engine::ParameterValues stage = {
        {"STAGE", std::to_string(totalLevels - levelsLeft + 1)},
        {"STAGES", std::to_string(totalLevels)},
        {"CHAPTER", name.chapterNumber},
    };
    if (name.chapter.empty()) {
        return name.island + "\n" +
               engine::KeyedText("Caption.Stage", "Stage {STAGE}/{STAGES}", stage);
    }
    return name.island + "\n" +
           engine::KeyedText("Caption.ChapterStage", "Chapter {CHAPTER} - Stage {STAGE}/{STAGES}",
                             stage);
}

}  // namespace zintra
