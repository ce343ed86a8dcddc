/*
 * Checks how a list of command line arguments turns into run options or an error text.
 * ParseRunOptions reports success by filling its options and failure by leaving them empty and
 * setting the error, so the tests look at one or the other. Settings that were not given either
 * stay empty, which lets a caller tell them from a chosen value, or take a default. No engine is
 * involved: the arguments go in as plain strings.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using zintra::ParseRunOptions;

TEST(CommandLineTest, ReadsEveryOption) {
    // The list starts with the first real argument; the program's own name is not part of it.
    const auto parsed = ParseRunOptions({"--headless",
                                         "--data-dir",
                                         "d",
                                         "--seed",
                                         "7",
                                         "--frames",
                                         "30",
                                         "--challenge",
                                         "BAT_05",
                                         "--autoplay-misses",
                                         "1",
                                         "--screenshot",
                                         "s.png",
                                         "--script",
                                         "play.txt",
                                         "--ads-no-fill",
                                         "--region",
                                         "eea",
                                         "--mode",
                                         "kids",
                                         "--autoplay-challenges",
                                         "4"});
    // Stops here on failure, because the line below dereferences the options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const auto& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    // Values such as this one are optional and may be dereferenced here because the arguments
    // above set them.
    EXPECT_EQ(o.dataDir->string(), "d");
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(*o.frames, 30);
    EXPECT_EQ(*o.challenge, "BAT_05");
    EXPECT_TRUE(o.autoplay) << "misses imply the bot";
    EXPECT_EQ(o.autoplayMisses, 1);
    EXPECT_EQ(o.screenshot->string(), "s.png");
    EXPECT_EQ(o.script->string(), "play.txt");
    EXPECT_EQ(o.adsFill, engine::SimulatedFill::NoFill);
    EXPECT_EQ(o.region, engine::RegionAnswer::InEEA);
    EXPECT_EQ(o.gameMode, "kids");
    EXPECT_EQ(o.autoplayChallenges, 4);

    // Needs a second call, since --ads-fail and --ads-no-fill exclude each other.
    const auto plain = ParseRunOptions({"--ads-fail", "--region", "other"});
    ASSERT_TRUE(plain.options) << plain.error;
    EXPECT_EQ(plain.options->adsFill, engine::SimulatedFill::Fail);
    EXPECT_EQ(plain.options->region, engine::RegionAnswer::NotInEEA);
    // Without the option there is no region at all, which differs from "other", read as NotInEEA.
    EXPECT_EQ(ParseRunOptions({}).options->region, std::nullopt);
    // This one has a default of 1 instead of staying empty.
    EXPECT_EQ(ParseRunOptions({}).options->autoplayChallenges, 1);
    EXPECT_EQ(ParseRunOptions({}).options->gameMode, std::nullopt);
}

TEST(CommandLineTest, RejectsWhatItCannotRead) {
    // A word that starts with dashes is not accepted as a value, so "--script --frames 3" fails
    // instead of naming a script "--frames". Numbers must be readable to their end, which rules
    // out "10x", and the words for region and mode are case-sensitive. An empty value, a count of
    // zero challenges and a stray word are refused too.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--frames"},
                                                                  {"--frames", "-3"},
                                                                  {"--frames", "10x"},
                                                                  {"--seed", "abc"},
                                                                  {"--data-dir"},
                                                                  {"--data-dir", ""},
                                                                  {"--data-dir", "--headless"},
                                                                  {"--script", "--frames", "3"},
                                                                  {"--region"},
                                                                  {"--region", "EEA"},
                                                                  {"--ads-fail", "--ads-no-fill"},
                                                                  {"--mode", "Kids"},
                                                                  {"--autoplay-challenges", "0"},
                                                                  {"--bogus"},
                                                                  {"stray"}}) {
        const auto parsed = ParseRunOptions(args);
        EXPECT_FALSE(parsed.options) << args.front();
        // A refusal has to come with a text, or the user would not learn why the run did not
        // start.
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CommandLineTest, ASiteIsAWebRootEndingInASlash) {
    // The missing slash is added, while a root that already ends in one stays as it is and does
    // not get a second.
    EXPECT_EQ(*ParseRunOptions({"--site", "http://127.0.0.1:9000"}).options->site,
              "http://127.0.0.1:9000/");
    EXPECT_EQ(*ParseRunOptions({"--site", "https://example.org/stats/"}).options->site,
              "https://example.org/stats/");
    EXPECT_FALSE(ParseRunOptions({}).options->site);
    // Three different faults share one message: a scheme other than http or https, no scheme, and
    // a scheme with no host after it.
    for (const char* refused : {"ftp://example.org/", "example.org", "http://"}) {
        EXPECT_EQ(ParseRunOptions({"--site", refused}).error, "--site takes an http or https URL")
            << refused;
    }
    // A missing value is reported differently from a value that is present but unusable.
    EXPECT_EQ(ParseRunOptions({"--site"}).error, "--site needs a value");
}

TEST(CommandLineTest, SaysWhatIsWrong) {
    // The error names the option left without a value, not the flag found in its place.
    EXPECT_EQ(ParseRunOptions({"--data-dir", "--headless"}).error, "--data-dir needs a value");
    // The valid option after the unknown one does not hide the error.
    EXPECT_EQ(ParseRunOptions({"--bogus", "--headless"}).error, "unknown argument --bogus");
    EXPECT_EQ(ParseRunOptions({"--frames"}).error, "--frames needs a value");
}

}  // namespace
