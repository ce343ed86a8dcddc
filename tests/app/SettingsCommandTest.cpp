/*
 * Runs the settings command in-process through RunSettingsCommand and checks its exit code, its
 * output and its error text. Each test has its own temporary data directory, and values pass from
 * one Run call to the next only through the store kept there, so set, get, list and delete are
 * tested together. The expected codes are 0 for success, 1 for a well-formed command that could
 * not be carried out and 2 for a malformed command line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/SettingsCommand.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

class SettingsCommandTest : public testing::Test {
protected:
    // Runs `zintra settings ARGS --data-dir <temp>`.
    Outcome Run(std::vector<std::string> args) {
        // The option goes after the command's own words; a test that needs it elsewhere, missing
        // or repeated calls RunRaw instead.
        args.push_back("--data-dir");
        args.push_back(directory.Path().string());
        return RunRaw(args);
    }

    static Outcome RunRaw(const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        const int exitCode = RunSettingsCommand(args, out, err);
        return {exitCode, out.str(), err.str()};
    }

    // This has to be the file name the command itself uses. With another name, the check that
    // malformed commands create no store would pass without proving anything.
    fs::path StoreFile() const { return directory.Path() / "settings.db"; }

    test_support::TempDirectory directory;
};

// Keys sort by their bytes, not alphabetically: "I" comes before "_", and "_PlayTimeTotal" comes
// before "_Player1" because "T" is a smaller byte than "e".
TEST_F(SettingsCommandTest, ListPrintsKindsAndJsonQuotedStringsSortedByKey) {
    EXPECT_EQ(Run({"set-int", "_PlayTimeTotal", "120"}).exitCode, 0);
    EXPECT_EQ(Run({"set-string", "Ixo Language", "Français (France)"}).exitCode, 0);
    // The value holds quotes, one backslash and a final newline, so the listing must escape all
    // three to keep the entry on one line.
    EXPECT_EQ(Run({"set-string", "_Player1", "{\"name\": \"A\\B\"}\n"}).exitCode, 0);
    EXPECT_EQ(Run({"set-int", "_sessionTime", "-7"}).exitCode, 0);
    EXPECT_EQ(Run({"set-string", "_DeletePlayer2", ""}).exitCode, 0);

    const Outcome listed = Run({"list"});

    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out,
              "Ixo Language\tstring\t\"Français (France)\"\n"
              "_DeletePlayer2\tstring\t\"\"\n"
              "_PlayTimeTotal\tint\t120\n"
              "_Player1\tstring\t\"{\\\"name\\\": \\\"A\\\\B\\\"}\\n\"\n"
              "_sessionTime\tint\t-7\n");
    EXPECT_EQ(listed.err, "");
}

// Each line keeps its three columns, whatever bytes a key holds.
TEST_F(SettingsCommandTest, KeysThatWouldBreakALineAreQuotedAsValuesAre) {
    EXPECT_EQ(Run({"set-int", "tab\tkey", "1"}).exitCode, 0);
    EXPECT_EQ(Run({"set-int", "line\nkey", "2"}).exitCode, 0);
    EXPECT_EQ(Run({"set-int", "\"quoted\"", "3"}).exitCode, 0);
    EXPECT_EQ(Run({"set-int", "plain key", "4"}).exitCode, 0);

    const Outcome listed = Run({"list"});

    EXPECT_EQ(listed.exitCode, 0);
    // The order is that of the raw keys, not of their printed form. Sorted as printed, the three
    // quoted keys would all start with a quote and "plain key" would come last instead of third.
    EXPECT_EQ(listed.out,
              "\"\\\"quoted\\\"\"\tint\t3\n"
              "\"line\\nkey\"\tint\t2\n"
              "plain key\tint\t4\n"
              "\"tab\\tkey\"\tint\t1\n");
}

TEST_F(SettingsCommandTest, AStoreThatIsNoRegularFileFailsAtOnce) {
    // Opening a FIFO for reading waits for a writer, so a command that did not check the file type
    // first would hang here. The assertion stops the test if the FIFO was not made, as the listing
    // would then just meet an absent store.
    ASSERT_EQ(mkfifo(StoreFile().c_str(), 0600), 0);
    const Outcome listed = Run({"list"});
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_NE(listed.err.find("not a regular file"), std::string::npos) << listed.err;
    EXPECT_EQ(listed.out, "");
}

TEST_F(SettingsCommandTest, ListOfAnEmptyStoreIsEmpty) {
    // Nothing has been written yet, so an absent store counts as an empty one and not as an error.
    const Outcome listed = Run({"list"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, "");
}

TEST_F(SettingsCommandTest, GetPrintsTheRawValue) {
    Run({"set-string", "_Player1", "{\"name\": \"Zoë\"}"});
    Run({"set-int", "_ZintraVersion", "10000"});

    // Unlike list, get adds no quotes or escapes, only a final newline.
    EXPECT_EQ(Run({"get", "_Player1"}).out, "{\"name\": \"Zoë\"}\n");
    const Outcome number = Run({"get", "_ZintraVersion"});
    EXPECT_EQ(number.exitCode, 0);
    EXPECT_EQ(number.out, "10000\n");
}

TEST_F(SettingsCommandTest, GetOfAnAbsentKeyFailsWithAMessage) {
    const Outcome absent = Run({"get", "_isEEA"});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_EQ(absent.out, "");
    EXPECT_NE(absent.err.find("_isEEA"), std::string::npos);
}

TEST_F(SettingsCommandTest, SettingTheOtherKindReplacesTheValue) {
    Run({"set-string", "k", "text"});
    // A key has one value whatever its kind, so the listing must show a single line and no
    // leftover string entry.
    Run({"set-int", "k", "3"});
    EXPECT_EQ(Run({"list"}).out, "k\tint\t3\n");
}

TEST_F(SettingsCommandTest, DeleteRemovesTheKeyAndAcceptsAnAbsentOne) {
    Run({"set-string", "_showAd", "true"});
    EXPECT_EQ(Run({"delete", "_showAd"}).exitCode, 0);
    // The key is already gone by the second call, which still succeeds; the get below proves that
    // the first one removed it.
    EXPECT_EQ(Run({"delete", "_showAd"}).exitCode, 0);
    EXPECT_EQ(Run({"get", "_showAd"}).exitCode, 1);
}

TEST_F(SettingsCommandTest, DataDirectoryMayComeFirst) {
    const std::string dir = directory.Path().string();
    EXPECT_EQ(RunRaw({"--data-dir", dir, "set-int", "k", "5"}).exitCode, 0);
    EXPECT_EQ(RunRaw({"get", "--data-dir", dir, "k"}).out, "5\n");
}

TEST_F(SettingsCommandTest, TextThatLooksLikeANumberOrOptionIsKeptAsText) {
    // The kind comes from the subcommand, not from the look of the value, and the leading dash
    // must not make the value an option.
    Run({"set-string", "k", "-12"});
    EXPECT_EQ(Run({"list"}).out, "k\tstring\t\"-12\"\n");
}

TEST_F(SettingsCommandTest, MalformedCommandLinesPrintUsageAndTouchNothing) {
    const std::string dir = directory.Path().string();
    // Subcommands are case-sensitive, and integers must be whole decimal words without a plus
    // sign. 2147483648 is one above the largest 32-bit int, so it is refused rather than wrapped.
    // The last rows leave the directory option without a value, give it an empty one or repeat it.
    const std::vector<std::vector<std::string>> malformed = {
        {},
        {"--data-dir", dir},
        {"frobnicate", "--data-dir", dir},
        {"LIST", "--data-dir", dir},
        {"list", "extra", "--data-dir", dir},
        {"get", "--data-dir", dir},
        {"get", "a", "b", "--data-dir", dir},
        {"set-int", "k", "--data-dir", dir},
        {"set-int", "k", "abc", "--data-dir", dir},
        {"set-int", "k", "12x", "--data-dir", dir},
        {"set-int", "k", "1.5", "--data-dir", dir},
        {"set-int", "k", "", "--data-dir", dir},
        {"set-int", "k", "+3", "--data-dir", dir},
        {"set-int", "k", "2147483648", "--data-dir", dir},
        {"set-string", "k", "--data-dir", dir},
        {"delete", "--data-dir", dir},
        {"list", "--data-dir"},
        {"--data-dir"},
        {"list", "--data-dir", ""},
        {"list", "--data-dir", dir, "--data-dir", dir},
    };
    for (const auto& args : malformed) {
        const Outcome outcome = RunRaw(args);
        std::string shown;
        // Brackets around each word make an empty argument visible in a failure message, as "[]".
        for (const std::string& word : args) {
            shown += "[" + word + "] ";
        }
        EXPECT_EQ(outcome.exitCode, 2) << shown;
        EXPECT_EQ(outcome.out, "") << shown;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with the usage line.
        EXPECT_EQ(outcome.err.rfind("usage: zintra settings", 0), 0u) << shown << outcome.err;
    }
    EXPECT_FALSE(fs::exists(StoreFile()));
}

TEST_F(SettingsCommandTest, IntLimitsAreAccepted) {
    // Both ends of the 32-bit range are valid; the first value above it is among the malformed
    // lines.
    EXPECT_EQ(Run({"set-int", "low", "-2147483648"}).exitCode, 0);
    EXPECT_EQ(Run({"set-int", "high", "2147483647"}).exitCode, 0);
    EXPECT_EQ(Run({"list"}).out, "high\tint\t2147483647\nlow\tint\t-2147483648\n");
}

TEST_F(SettingsCommandTest, DamagedStoreIsReportedOnErrorOutputOnly) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command reads it.
    std::ofstream(StoreFile()) << "garbage";

    const Outcome listed = Run({"list"});

    // A damaged store is moved aside and then treated as empty, so the listing succeeds and only
    // the error text tells of it.
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, "");
    EXPECT_EQ(listed.err.rfind("ERROR: Settings store " + StoreFile().string(), 0), 0u)
        << listed.err;
    EXPECT_NE(listed.err.find("moved it to"), std::string::npos) << listed.err;
}

TEST_F(SettingsCommandTest, WriteToAnUnusableDirectoryFailsRatherThanPretending) {
    // A regular file stands where a parent directory is needed, so the data directory cannot be
    // created whatever the user's permissions.
    std::ofstream(directory.Path() / "plain") << "";
    const std::string dir = (directory.Path() / "plain" / "data").string();

    const Outcome outcome = RunRaw({"set-int", "k", "1", "--data-dir", dir});

    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("cannot be opened"), std::string::npos) << outcome.err;
}

}  // namespace
