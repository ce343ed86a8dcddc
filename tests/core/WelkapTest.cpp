/*
 * Covers the shared static state and two text converters. One turns a dotted version into a single
 * integer and signals malformed text with a negative code; the other turns hexadecimal text into a
 * colour and throws on malformed text. The tables fix how lenient each is about white space,
 * signs, markers and surplus digits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/Welkap.h"

namespace {

using zintra::Welkap;

// These are static members shared by the whole process, so the check holds only where nothing has
// assigned to them earlier.
TEST(WelkapTest, StartsWithItsInitialValues) {
    EXPECT_EQ(Welkap::activeChallenge, "");
    EXPECT_EQ(Welkap::currentChallengeScore, 0);
    EXPECT_EQ(Welkap::currentChallengeStars, 0);
    EXPECT_EQ(Welkap::currentChallengeSuccess, 0);
    EXPECT_EQ(Welkap::secondStarScore, 0);
    EXPECT_TRUE(Welkap::cardType.empty());
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(Welkap::challengeBackground, (engine::Color32{255, 33, 0, 255}));
    EXPECT_TRUE(Welkap::allowTraffic);
    EXPECT_EQ(Welkap::defaultAdsInterval, 6);
    EXPECT_EQ(Welkap::adsInterval, 0);
    EXPECT_EQ(Welkap::adsProvider, "");
    EXPECT_EQ(Welkap::adsBanner, "");
    EXPECT_EQ(Welkap::device, "");
    EXPECT_EQ(Welkap::cheater, "");
    EXPECT_FALSE(Welkap::canCheat);
    EXPECT_FALSE(Welkap::canDebug);
    EXPECT_FALSE(Welkap::showAds);
    EXPECT_FALSE(Welkap::adsReady);
    EXPECT_FALSE(Welkap::showBannerAds);
    EXPECT_EQ(Welkap::isEEA, "unknown");
    EXPECT_EQ(Welkap::sessionTime, 0);
    EXPECT_FALSE(Welkap::lastChallenge);
}

struct VersionCase {
    const char* text;
    std::int32_t expected;
};

// The quotes make leading, trailing and missing characters visible in failure output.
void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class VersionToIntTest : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionToIntTest, Converts) {
    EXPECT_EQ(Welkap::VersionToInt(GetParam().text), GetParam().expected)
        << "text \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionToIntTest,
    testing::Values(
        // Well formed.
        VersionCase{"1.2.3", 10203}, VersionCase{"2.10", 21000}, VersionCase{"1.0.0", 10000},
        VersionCase{"0.0.0", 0},
        // No range check on the pieces.
        VersionCase{"1.234.5", 33405}, VersionCase{"0.0.99999", 99999},
        // White space and a sign around the digits.
        VersionCase{" 1 . 2 . 3 ", 10203}, VersionCase{"\t1\n.\r2", 10200},
        VersionCase{"+1.+2.+3", 10203}, VersionCase{"-1.2.3", -9797},
        VersionCase{"007.08.09", 70809},
        // Wrap-around in 32 bits, where signed arithmetic would overflow.
        VersionCase{"214748.36.47", 2147483647}, VersionCase{"214748.36.48", INT32_MIN},
        VersionCase{"2147483647.0.0", -10000},
        VersionCase{"-2147483648.-2147483648.-2147483648", INT32_MIN},
        VersionCase{"0.2147483647.2147483647", 2147483547},
        // Wrong number of pieces.
        VersionCase{"1", -1}, VersionCase{"", -1}, VersionCase{"1.2.3.4", -1},
        VersionCase{"...", -1}, VersionCase{"abc", -1},
        // Two pieces, one not a number.
        VersionCase{"1.x", -2}, VersionCase{"x.1", -2}, VersionCase{"1.", -2}, VersionCase{".", -2},
        VersionCase{"1.2147483648", -2}, VersionCase{"1.+", -2}, VersionCase{"1.1 2", -2},
        // Three pieces, one not a number.
        VersionCase{"1.2.x", -3}, VersionCase{"1.2.", -3}, VersionCase{"1..3", -3},
        VersionCase{"1.2.3a", -3}, VersionCase{"1.2.0x10", -3}, VersionCase{"1.2.+-3", -3},
        VersionCase{"1.2.- 3", -3}, VersionCase{"1.2.-2147483649", -3},
        VersionCase{"1.2.1e3", -3}));

struct ColourCase {
    const char* text;
    engine::Color32 expected;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class HexToColor32Test : public testing::TestWithParam<ColourCase> {};

TEST_P(HexToColor32Test, Converts) {
    EXPECT_EQ(Welkap::HexToColor32(GetParam().text), GetParam().expected)
        << "text \"" << GetParam().text << "\"";
}

// Every "#" and "0x" is removed wherever it stands, then pairs of characters are read:
// "0x0xFF21000x80" becomes FF210080, whose last pair is the alpha 128. Without exactly eight
// characters left, alpha is 255. A blank may share a pair with a digit, so " F 2 0 " reads as 15,
// 2 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexToColor32Test,
    testing::Values(
        ColourCase{"#FF2100", {255, 33, 0, 255}}, ColourCase{"0xFF210080", {255, 33, 0, 128}},
        ColourCase{"FF2100", {255, 33, 0, 255}}, ColourCase{"ff2100", {255, 33, 0, 255}},
        ColourCase{"#0xFF2100", {255, 33, 0, 255}}, ColourCase{"#FF#21#00#", {255, 33, 0, 255}},
        // Only eight digits carry alpha; seven or nine and more ignore the extra.
        ColourCase{"FF2100801", {255, 33, 0, 255}}, ColourCase{"FF21008", {255, 33, 0, 255}},
        ColourCase{"FF21008080", {255, 33, 0, 255}},
        // White space around the digits of a group.
        ColourCase{" F 2 0 ", {15, 2, 0, 255}}, ColourCase{"0A0B0C 1", {10, 11, 12, 1}},
        ColourCase{"0x0xFF21000x80", {255, 33, 0, 128}}));

// Length is judged after the markers are removed, so "0xFF21" fails with four characters left. A
// pair of two blanks, a sign or a faulty alpha pair fails as well. Only a lower-case "0x" is a
// marker: in "0XFF2100" the X stays and spoils the first pair.
TEST(HexToColor32FailureTest, MalformedTextIsAnInvalidArgument) {
    for (const char* text : {"", "#", "0x", "FF210", "#FF21 ", "0xFF21", "GG2100", "FF21ZZ",
                             "FF2100Z0", "  2100", "-F2100", "+F2100", "0XFF2100"}) {
        EXPECT_THROW(Welkap::HexToColor32(text), std::invalid_argument)
            << "text \"" << text << "\"";
    }
}

}  // namespace
