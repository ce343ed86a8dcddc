/*
 * Checks shortening of UTF-8 text to a limit counted in characters, not bytes. A text that fits is
 * returned unchanged; a longer one loses whole characters from its end and gets an ellipsis.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Utf8Cut.h"

namespace {

using engine::CutWithEllipsis;
using engine::Utf8Length;

TEST(Utf8CutTest, CutsWholeCharactersOnlyAndMarksTheCut) {
    const std::string ellipsis = "\xE2\x80\xA6";
    struct Case {
        std::string text;
        std::size_t max;
        std::string shown;
    };
    const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";  // four letters
    const std::string cat = "\xF0\x9F\x90\xB1";                     // one emoji
    // The ellipsis counts towards the limit. "Annabelle" has nine characters, so at 4 three of
    // them stay and the ellipsis is the fourth. At 0 there is no room even for the ellipsis.
    const Case cases[] = {
        {"Anna", 4, "Anna"},
        {"Annabelle", 4, "Ann" + ellipsis},
        {hebrew, 4, hebrew},
        {hebrew, 3, "\xD7\xA9\xD7\x9C" + ellipsis},
        {cat + cat + cat, 2, cat + ellipsis},
        {"   ", 2, " " + ellipsis},
        {"", 3, ""},
        {"abc", 0, ""},
        // Stray continuation bytes at the start count as one character.
        {"\x80\x80xy", 3, "\x80\x80xy"},
        {"\x80\x80xy", 2, "\x80\x80" + ellipsis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string shown = CutWithEllipsis(c.text, c.max);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(Utf8Length(shown), c.max);
    }
}

TEST(Utf8CutTest, ALongNameKeepsExactlyTheLimit) {
    std::string name;
    for (int i = 0; i < 500; ++i) {
        name += "\xC3\xA9";  // é
    }
    EXPECT_EQ(Utf8Length(name), 500U);
    const std::string shown = CutWithEllipsis(name, 24);
    EXPECT_EQ(Utf8Length(shown), 24U);
    // At a limit of 24, 23 letters of two bytes each stay, which makes 46 bytes, and the ellipsis
    // is the last character.
    EXPECT_EQ(shown.substr(0, 46), name.substr(0, 46));
}

}  // namespace
