/*
 * Exercises the SQLite store on a real file and the two classes that work on top of a store:
 * ValueBook, which looks values up, and GroupCommit, which takes increments from many threads.
 * What was written is mostly checked through List(), which returns counters and values together as
 * text in key order. A store that always throws stands in where the failure path is needed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "server/GroupCommit.h"
#include "server/SqliteStore.h"
#include "server/ValueBook.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace stats {
namespace {

class SqliteStoreTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test has its own directory and
    // starts without a database file.
    std::filesystem::path File() const { return directory_.Path() / "stats.db"; }

    test_support::TempDirectory directory_;
};

TEST_F(SqliteStoreTest, CountsPerTableFieldAndDeviceAcrossReopening) {
    {
        SqliteStore store(File());
        store.AddAll({{{"_Stats", "startUp", "Android"}, 1},
                      {{"_Stats", "startUp", "Desktop"}, 1},
                      {{"_Stats", "totalPlayTime", "Android"}, 300}});
        store.AddAll(
            {{{"_Stats", "startUp", "Android"}, 2}, {{"_Stats", "totalPlayTime", "Android"}, -20}});
    }
    // The first store is closed by the end of its block, so these sums must come from the file: 1
    // + 2 is 3, and 300 - 20 is 280, as increments may be negative.
    SqliteStore reopened(File());
    EXPECT_EQ(reopened.List(),
              (std::vector<Entry>{{{"_Stats", "startUp", "Android"}, "3"},
                                  {{"_Stats", "startUp", "Desktop"}, "1"},
                                  {{"_Stats", "totalPlayTime", "Android"}, "280"}}));
}

TEST_F(SqliteStoreTest, ListsCountersAndValuesTogetherSortedByteWise) {
    SqliteStore store(File());
    store.SetValue({{"_Settings", "allowTraffic", ""}, "true"});
    store.SetValue({{"_AdSettings", "AdsInterval", "Android"}, "4"});
    store.SetValue({{"_AdSettings", "AdsInterval", ""}, "6"});
    store.SetValue({{"_AdSettings", "AdsInterval", ""}, "8"});
    store.AddAll({{{"_Chapters", "BAT_05", ""}, 1}, {{"Zeta", "a", ""}, 1}});
    // Byte order puts 'Z' (0x5A) before '_' (0x5F), and the empty device before Android. The
    // second SetValue on the same key replaced 6 with 8 and added no entry.
    EXPECT_EQ(store.List(), (std::vector<Entry>{{{"Zeta", "a", ""}, "1"},
                                                {{"_AdSettings", "AdsInterval", ""}, "8"},
                                                {{"_AdSettings", "AdsInterval", "Android"}, "4"},
                                                {{"_Chapters", "BAT_05", ""}, "1"},
                                                {{"_Settings", "allowTraffic", ""}, "true"}}));
}

TEST_F(SqliteStoreTest, KeepsHostileTextAsPlainData) {
    SqliteStore store(File());
    const std::string device = "x');DROP TABLE counters;--";
    store.AddAll({{{"_Stats", "startUp", device}, 1}});
    store.SetValue({{"_Cheaters", "cheater", ""}, "'; DELETE FROM vals; --"});
    // Both texts must come back unchanged, and the counter written before the hostile value must
    // still be there.
    EXPECT_EQ(store.List(),
              (std::vector<Entry>{{{"_Cheaters", "cheater", ""}, "'; DELETE FROM vals; --"},
                                  {{"_Stats", "startUp", device}, "1"}}));
}

TEST_F(SqliteStoreTest, AnUnusableFileIsAStoreError) {
    // A directory in the place of the database file cannot be opened as one.
    std::filesystem::create_directory(File());
    // The braces matter: with parentheses, SqliteStore(File()) as a statement would declare a
    // function named File and construct nothing.
    EXPECT_THROW(SqliteStore{File()}, StoreError);
}

TEST_F(SqliteStoreTest, ValuesFallBackFromTheDeviceToEveryDeviceToEmpty) {
    SqliteStore store(File());
    store.SetValue({{"_AdSettings", "AdsInterval", ""}, "6"});
    store.SetValue({{"_AdSettings", "AdsInterval", "Android"}, "3"});
    // Banner is looked up below, then set, then looked up again. The zero duration goes with the
    // expectation that the new value shows at once.
    ValueBook values(store, ValueBook::Clock::duration::zero());
    EXPECT_EQ(values.Lookup({"_AdSettings", "AdsInterval", "Android"}), "3");
    // Desktop has no value of its own, so the one stored under the empty device answers. Where
    // neither exists the result is an empty string, not an error.
    EXPECT_EQ(values.Lookup({"_AdSettings", "AdsInterval", "Desktop"}), "6");
    EXPECT_EQ(values.Lookup({"_AdSettings", "AdsInterval", ""}), "6");
    EXPECT_EQ(values.Lookup({"_AdSettings", "Banner", "Android"}), "");

    store.SetValue({{"_AdSettings", "Banner", ""}, "true"});
    EXPECT_EQ(values.Lookup({"_AdSettings", "Banner", "Android"}), "true");
}

TEST_F(SqliteStoreTest, GroupCommitCountsEveryIncrementFromManyThreadsExactly) {
    SqliteStore store(File());
    {
        GroupCommit counters(store);
        std::vector<std::thread> threads;
        for (int thread = 0; thread < 16; ++thread) {
            // thread is captured by value because the loop goes on changing it while the new
            // thread runs; each thread needs its own number as the device.
            threads.emplace_back([&counters, thread] {
                for (int i = 0; i < 50; ++i) {
                    EXPECT_TRUE(counters.Add({{"_Stats", "tapSite", "bar"}, 1}));
                    EXPECT_TRUE(counters.Add({{"_Stats", "byThread", std::to_string(thread)}, 2}));
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
    }
    // Keyed as field/device. All threads share tapSite/bar, 16 x 50 = 800, while each has a
    // byThread key of its own, 50 x 2 = 100. The shared key shows lost updates, the separate ones
    // show increments credited to the wrong key.
    std::map<std::string, std::string> counts;
    for (const auto& entry : store.List()) {
        counts[entry.key.field + "/" + entry.key.device] = entry.value;
    }
    EXPECT_EQ(counts["tapSite/bar"], "800");
    for (int thread = 0; thread < 16; ++thread) {
        EXPECT_EQ(counts["byThread/" + std::to_string(thread)], "100") << thread;
    }
}

TEST(MergeIncrementsTest, SumsEqualKeysInKeyOrder) {
    // The two increments of b join into 1 + 3 = 4, and a moves to the front although it was given
    // second.
    EXPECT_EQ(MergeIncrements({{{"b", "f", ""}, 1}, {{"a", "f", "x"}, 2}, {{"b", "f", ""}, 3}}),
              (std::vector<Increment>{{{"a", "f", "x"}, 2}, {{"b", "f", ""}, 4}}));
}

// A store whose writes always fail, as a full disk or a lost database would.
class FailingStore : public Store {
public:
    // Throws the StoreError that a GroupCommit has to turn into a false result for its caller.
    void AddAll(const std::vector<Increment>&) override { throw StoreError("disk full"); }
    void SetValue(const Entry&) override { throw StoreError("disk full"); }
    std::vector<Entry> Values() override { return {}; }
    std::vector<Entry> List() override { return {}; }
};

TEST(GroupCommitTest, AFailedCommitIsReportedToEveryWaiterAndLogged) {
    testsupport::LogCapture log;
    FailingStore store;
    {
        GroupCommit counters(store);
        // Add reports the failure as false; the exception does not reach the calling thread.
        EXPECT_FALSE(counters.Add({{"_Stats", "startUp", "Android"}, 1}));
    }
    // Checked after the GroupCommit is gone, so its work is over. The text is that of the thrown
    // StoreError, so the cause must reach the log.
    EXPECT_TRUE(log.HasError("disk full"));
}

}  // namespace
}  // namespace stats
