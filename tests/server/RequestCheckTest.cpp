/*
 * Checks the way from a request body to a typed request, with no server or store involved.
 * ParseForm turns the body into decoded pairs or nullopt, and CheckRequest turns those pairs into
 * one of three actions or a refusal text. Broken encoding is tested on the first stage,
 * well-formed bodies with unacceptable content on the second, and the bounds of single values on
 * the helper functions directly.
 */
#include <gtest/gtest.h>

#include "server/Form.h"
#include "server/StatsRequest.h"

namespace stats {
namespace {

TEST(FormTest, DecodesPairsAndRefusesWhatCannotBeReadOneWay) {
    struct Case {
        std::string body;
        std::optional<Form> expected;
    };
    // Empty pairs around ampersands are skipped, but any other pair needs a name and an equals
    // sign, and the first equals sign splits it. Names are compared after decoding, so a=1&%61=2
    // repeats a and is refused. An empty body is an empty form, not nullopt.
    const std::vector<Case> cases = {
        {"", Form{}},
        {"a=1&b=two", Form{{"a", "1"}, {"b", "two"}}},
        {"a=&b=x", Form{{"a", ""}, {"b", "x"}}},
        {"a=1&&b=2&", Form{{"a", "1"}, {"b", "2"}}},
        {"t=Bat+Island%20-%2FX%3d", Form{{"t", "Bat Island -/X="}}},
        {"a%5Fb=%41", Form{{"a_b", "A"}}},
        {"a=1=2", Form{{"a", "1=2"}}},
        {"a", std::nullopt},
        {"a=1&b", std::nullopt},
        {"=1", std::nullopt},
        {"a=%", std::nullopt},
        {"a=%4", std::nullopt},
        {"a=%G1", std::nullopt},
        {"a=1&a=1", std::nullopt},
        {"a=1&%61=2", std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(ParseForm(testCase.body), testCase.expected) << testCase.body;
    }
}

TEST(RequestCheckTest, AcceptsTheThreeActions) {
    const auto add = CheckRequest(ParseForm("action=wk_AddAmount&table=_Stats&field=totalPlayTime"
                                            "&amount=-42&device=Android")
                                      .value());
    ASSERT_TRUE(add.request) << add.refusal;
    const auto& increment = std::get<AddAmount>(*add.request).increment;
    EXPECT_EQ(increment.key, (EntryKey{"_Stats", "totalPlayTime", "Android"}));
    EXPECT_EQ(increment.amount, -42);

    const auto get = CheckRequest(
        ParseForm("action=wk_GetDataBaseValue&table=_AdSettings&field=NewBanner&device=").value());
    ASSERT_TRUE(get.request) << get.refusal;
    EXPECT_EQ(std::get<GetValue>(*get.request).key, (EntryKey{"_AdSettings", "NewBanner", ""}));

    // A chapter request names no table, device or amount: the check supplies the _Chapters table,
    // an empty device and an amount of 1.
    const auto chapter =
        CheckRequest(ParseForm("action=wk_IncreaseChapter&chapter=BAT_05").value());
    ASSERT_TRUE(chapter.request) << chapter.refusal;
    const auto& counted = std::get<IncreaseChapter>(*chapter.request).increment;
    EXPECT_EQ(counted.key, (EntryKey{"_Chapters", "BAT_05", ""}));
    EXPECT_EQ(counted.amount, 1);
}

TEST(RequestCheckTest, RefusesUnknownActionsMissingFieldsAndHostileValues) {
    // Ends in an open table value, so whatever is appended below becomes the table name.
    const std::string add = "action=wk_AddAmount&field=f&amount=1&device=d&table=";
    // An amount sent as +1 reaches the check as a space and a 1, since a plus decodes to a space.
    // The literal plus sign is tried on ParseAmount in the next test.
    const std::vector<std::string> bodies = {
        "",
        "action=",
        "action=wk_addamount&table=t&field=f&amount=1&device=d",
        "action=wk_DropTable&table=t",
        "action=wk_AddAmount&table=t&field=f&device=d",
        "action=wk_AddAmount&table=t&amount=1&device=d",
        "action=wk_AddAmount&table=t&field=f&amount=1",
        "action=wk_GetDataBaseValue&table=t&field=f",
        "action=wk_IncreaseChapter",
        add + "_Stats%27%3BDROP+TABLE+counters%3B--",
        add + "t%20",
        add + "1abc",
        add + "__a",
        add + "_",
        add + std::string(65, 'a'),
        "action=wk_AddAmount&table=t&field=f%22+OR+1%3D1&amount=1&device=d",
        "action=wk_AddAmount&table=t&field=f&amount=1%3B+DELETE&device=d",
        "action=wk_AddAmount&table=t&field=f&amount=2147483648&device=d",
        "action=wk_AddAmount&table=t&field=f&amount=+1&device=d",
        "action=wk_AddAmount&table=t&field=f&amount=0x10&device=d",
        "action=wk_AddAmount&table=t&field=f&amount=1.5&device=d",
        "action=wk_AddAmount&table=t&field=f&amount=1&device=tab%09inside",
        "action=wk_AddAmount&table=t&field=f&amount=1&device=" + std::string(65, 'd'),
        "action=wk_GetDataBaseValue&table=t&field=f&device=nul%00",
        "action=wk_IncreaseChapter&chapter=BAT_05%27--",
        "action=wk_IncreaseChapter&chapter=%C3%A9t%C3%A9_01",
    };
    for (const auto& body : bodies) {
        const auto form = ParseForm(body);
        // Each body has to parse, which proves that the refusal comes from CheckRequest and not
        // from the form.
        ASSERT_TRUE(form) << body;
        const auto checked = CheckRequest(*form);
        EXPECT_FALSE(checked.request) << body;
        EXPECT_FALSE(checked.refusal.empty()) << body;
    }
}

TEST(RequestCheckTest, NamesAmountsAndDevicesAtTheirBounds) {
    EXPECT_TRUE(IsValidName(std::string(64, 'a')));
    // A leading underscore does not count towards the 64: these 65 characters pass, while 65
    // letters fail.
    EXPECT_TRUE(IsValidName("_" + std::string(64, 'a')));
    EXPECT_FALSE(IsValidName(std::string(65, 'a')));
    EXPECT_TRUE(IsValidName("BAT_"));

    EXPECT_EQ(ParseAmount("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum has no plain
    // int literal.
    EXPECT_EQ(ParseAmount("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ParseAmount("007"), 7);
    for (const char* bad : {"", "-", "--1", "-2147483649", " 1", "1 ", "+1"}) {
        EXPECT_FALSE(ParseAmount(bad)) << bad;
    }

    EXPECT_TRUE(IsValidDevice(""));
    // Quotes and semicolons are allowed in a device, so a store must keep such text as plain data.
    EXPECT_TRUE(IsValidDevice("x';DROP TABLE counters;--"));
    EXPECT_TRUE(IsValidDevice(std::string(64, 'd')));
    EXPECT_FALSE(IsValidDevice("line\nbreak"));
    EXPECT_FALSE(IsValidDevice("\x7f"));
}

}  // namespace
}  // namespace stats
