/*
 * Exercises the PostgreSQL store in rising layers: one store, two stores written through
 * GroupCommit from many threads, and two server processes driven over HTTP. The tests that need a
 * database start their own LocalPostgres and are skipped when none comes up. The concurrent tests
 * compare exact totals, so one increment lost or applied twice between the writers fails them.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "server/GroupCommit.h"
#include "server/HttpFront.h"
#include "server/LocalPostgres.h"
#include "server/PostgresStore.h"
#include "server/ServerProcess.h"

namespace stats {
namespace {

using testing_support::LocalPostgres;
using testing_support::ReadFile;
using testing_support::RunStats;
using testing_support::ServerProcess;
using testing_support::WaitExit;

// A macro because GTEST_SKIP returns from the function it stands in: inside a helper function it
// would leave only the helper, and the test would go on with an empty URL.
#define SKIP_WITHOUT(postgres)                                                            \
    if ((postgres).Url().empty()) {                                                       \
        GTEST_SKIP() << "no PostgreSQL server could be started: " << (postgres).Reason(); \
    }

TEST(PostgresStoreTest, CountsValuesAndListingsAsOnSqlite) {
    LocalPostgres postgres;
    SKIP_WITHOUT(postgres);
    PostgresStore store(postgres.Url());
    store.AddAll({{{"_Stats", "startUp", "Android"}, 1}, {{"_Stats", "startUp", "Desktop"}, 2}});
    store.AddAll({{{"_Stats", "startUp", "Android"}, 4}});
    store.SetValue({{"_AdSettings", "AdsInterval", ""}, "6"});
    store.SetValue({{"_AdSettings", "AdsInterval", ""}, "7"});
    store.SetValue({{"_Cheaters", "cheater", "x');DROP TABLE vals;--"}, "'; DELETE FROM vals"});
    store.SetValue({{"Zeta", "a", ""}, "z"});

    // A second store on the same database, so the listing comes from what was stored and not from
    // the first object. 1 + 4 gives 5 for Android, and the second SetValue leaves 7. Zeta is first
    // because 'Z' (0x5A) sorts below '_' (0x5F).
    PostgresStore reopened(postgres.Url());
    EXPECT_EQ(reopened.List(),
              (std::vector<Entry>{
                  {{"Zeta", "a", ""}, "z"},
                  {{"_AdSettings", "AdsInterval", ""}, "7"},
                  {{"_Cheaters", "cheater", "x');DROP TABLE vals;--"}, "'; DELETE FROM vals"},
                  {{"_Stats", "startUp", "Android"}, "5"},
                  {{"_Stats", "startUp", "Desktop"}, "2"}}));
}

TEST(PostgresStoreTest, TwoWritersOnOneDatabaseLoseNoIncrement) {
    LocalPostgres postgres;
    SKIP_WITHOUT(postgres);
    PostgresStore first(postgres.Url());
    PostgresStore second(postgres.Url());
    {
        // Both are destroyed at the end of this block, before List() reads the totals and before
        // the stores they were built on.
        GroupCommit firstCounters(first);
        GroupCommit secondCounters(second);
        std::vector<std::thread> threads;
        for (int thread = 0; thread < 8; ++thread) {
            // Odd threads count through the first store and even ones through the second: 4 x 50
            // increments of each key from either side, 400 in all.
            auto& counters = thread % 2 ? firstCounters : secondCounters;
            threads.emplace_back([&counters] {
                for (int i = 0; i < 50; ++i) {
                    EXPECT_TRUE(counters.Add({{"_Stats", "tapSite", "bar"}, 1}));
                    EXPECT_TRUE(counters.Add({{"_Stats", "tapMail", "bar"}, 1}));
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
    }
    EXPECT_EQ(first.List(), (std::vector<Entry>{{{"_Stats", "tapMail", "bar"}, "400"},
                                                {{"_Stats", "tapSite", "bar"}, "400"}}));
}

TEST(PostgresStoreTest, AnUnreachableDatabaseIsAStoreError) {
    // libpq takes a host that starts with a slash as a socket directory, so this fails without any
    // network.
    EXPECT_THROW(PostgresStore("postgresql:///none?host=/nonexistent&connect_timeout=1"),
                 StoreError);
}

TEST(PostgresServersTest, TwoServerProcessesShareOneDatabaseExactly) {
    LocalPostgres postgres;
    SKIP_WITHOUT(postgres);
    test_support::TempDirectory logs;
    const std::vector<std::string> storage = {"--db", postgres.Url()};
    auto set = storage;
    // The command and its words go before the options: set _Settings allowTraffic true --db URL.
    set.insert(set.begin(), {"set", "_Settings", "allowTraffic", "true"});
    ASSERT_EQ(WaitExit(RunStats(set, (logs.Path() / "set.log").string())), 0)
        << ReadFile((logs.Path() / "set.log").string());

    // Declared after postgres and logs, so when an assertion returns early the servers are stopped
    // first, while their database is still there.
    ServerProcess first(storage, (logs.Path() / "first.log").string());
    ServerProcess second(storage, (logs.Path() / "second.log").string());
    ASSERT_GT(first.Port(), 0) << first.Log();
    ASSERT_GT(second.Port(), 0) << second.Log();

    std::vector<std::thread> clients;
    for (int client = 0; client < 8; ++client) {
        const int port = client % 2 ? first.Port() : second.Port();
        clients.emplace_back([port] {
            httplib::Client connection("127.0.0.1", port);
            connection.set_tcp_nodelay(true);
            for (int i = 0; i < 50; ++i) {
                const auto answer = connection.Post(
                    std::string(kEndpointPath).c_str(),
                    "action=wk_AddAmount&table=_Stats&field=tapSite&amount=1&device=bar",
                    "application/x-www-form-urlencoded");
                EXPECT_TRUE(answer && answer->status == 200);
            }
            const auto value = connection.Post(
                std::string(kEndpointPath).c_str(),
                "action=wk_GetDataBaseValue&table=_Settings&field=allowTraffic&device=bar",
                "application/x-www-form-urlencoded");
            // Leaves only this client's lambda, and keeps the next line from reading the body of
            // an answer that never came.
            ASSERT_TRUE(value);
            EXPECT_EQ(value->body, "true");
        });
    }
    for (auto& client : clients) {
        client.join();
    }
    EXPECT_EQ(first.Stop(), 0) << first.Log();
    EXPECT_EQ(second.Stop(), 0) << second.Log();

    auto list = storage;
    list.insert(list.begin(), "list");
    const auto listing = (logs.Path() / "list.txt").string();
    ASSERT_EQ(WaitExit(RunStats(list, listing)), 0) << ReadFile(listing);
    // The empty device of allowTraffic shows as two tabs in a row. The 400 is 8 clients times 50
    // posts, split between both servers.
    EXPECT_EQ(ReadFile(listing), "_Settings\tallowTraffic\t\ttrue\n_Stats\ttapSite\tbar\t400\n");
}

}  // namespace
}  // namespace stats
