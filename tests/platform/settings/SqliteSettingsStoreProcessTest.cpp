/*
 * Checks with real processes that a write which has returned survives SIGKILL, and that several
 * processes can create the same store at once. In the first test a forked writer reports the index
 * of each finished write through a pipe; the parent kills it after a random delay, drains the
 * pipe, reopens the file and compares. In the second, children race to create one file and the
 * parent counts their keys. Children leave through _exit, so they don't run the destructors of
 * objects copied from the parent, such as the one owning the temporary directory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <thread>

#include "platform/settings/SqliteSettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

constexpr int kRounds = 20;
// A ceiling so that a writer still ends if the kill does not come; reaching it first fails the
// WIFSIGNALED assertion.
constexpr int kMaxWritesPerRound = 100000;

// Round 3, index 17 gives "r3-17". The round is part of the key because all rounds write to the
// same file.
std::string KeyOf(int round, std::int32_t index) {
    std::string key = "r";
    key += std::to_string(round);
    key += '-';
    key += std::to_string(index);
    return key;
}

// Writes until killed, reporting on `reportFd` each write that has returned.
// Even writes are ints, odd ones strings, every fifth deletes its predecessor.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int round, int reportFd) {
    std::string failure;
    auto store = SqliteSettingsStore::Open(file, failure);
    if (store == nullptr) {
        _exit(1);
    }
    for (std::int32_t index = 0; index < kMaxWritesPerRound; ++index) {
        // Indexes 0 to 4 give int, string, int, string and the deletion of 3; indexes 5 to 9 give
        // string, int, string, int and the deletion of 8.
        if (index % 5 == 4) {
            store->Delete(KeyOf(round, index - 1));
        } else if (index % 2 == 0) {
            store->SetInt(KeyOf(round, index), index);
        } else {
            store->SetString(KeyOf(round, index), "value " + std::to_string(index));
        }
        // The index is sent after the store call has returned, so a report proves a finished
        // write. A kill between the two leaves a write that is stored but not reported, which the
        // parent does not check.
        if (store->HadError() || write(reportFd, &index, sizeof index) != sizeof index) {
            _exit(1);
        }
    }
    _exit(0);
}

std::set<std::int32_t> ReadReports(int reportFd) {
    std::set<std::int32_t> reports;
    std::int32_t index = 0;
    // The loop ends at end of file, which comes once every write end of the pipe is closed; with
    // one still open, read would block. Reports of 4 bytes are small enough for pipe writes to be
    // atomic, so none arrives in pieces.
    while (read(reportFd, &index, sizeof index) == sizeof index) {
        reports.insert(index);
    }
    return reports;
}

// Every write the writer saw return is in the store, whichever way it ended.
void ExpectReportedWritesPresent(const SqliteSettingsStore& store, int round,
                                 const std::set<std::int32_t>& reports) {
    for (std::int32_t index : reports) {
        const std::string key = KeyOf(round, index);
        if (index % 5 == 4) {
            EXPECT_FALSE(store.Has(KeyOf(round, index - 1))) << key;
        } else if (index % 5 == 3) {
            continue;  // Its successor deletes it, perhaps just after the last report.
        } else if (index % 2 == 0) {
            EXPECT_EQ(store.GetInt(key), index) << key;
        } else {
            EXPECT_EQ(store.GetString(key), "value " + std::to_string(index)) << key;
        }
    }
}

TEST(SqliteSettingsStoreProcessTest, KilledWritersLoseNoReturnedWriteAndLeaveAReadableStore) {
    test_support::TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "settings.db";
    testsupport::LogCapture log;
    // The fixed seed repeats the same delays, from 0 to 60 ms, on each run. The write they
    // interrupt still depends on scheduling.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 60000);
    std::size_t reportedWrites = 0;

    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(pipeFds[0]);
            WriteUntilKilled(file, round, pipeFds[1]);
        }
        // The parent must drop its own copy of the write end, or ReadReports would wait for ever
        // after the writer's death.
        close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        // Draining the pipe after the kill cannot deadlock: a writer that has filled it blocks in
        // write, and SIGKILL ends it there.
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended on its own in round " << round;
        const std::set<std::int32_t> reports = ReadReports(pipeFds[0]);
        close(pipeFds[0]);
        reportedWrites += reports.size();

        std::string failure;
        const auto store = SqliteSettingsStore::Open(file, failure);
        ASSERT_NE(store, nullptr) << failure;
        ExpectReportedWritesPresent(*store, round, reports);
        EXPECT_FALSE(store->HadError());
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    // Guards against an empty success: if each writer died before its first report, the rounds
    // above would have compared nothing.
    EXPECT_GT(reportedWrites, 0u);
}

// Opens a fresh store in `directory` together with other processes and writes
// one key; the exit status tells whether everything worked.
[[noreturn]] void OpenTogetherAndWrite(const std::filesystem::path& file, int writer) {
    std::string failure;
    auto store = SqliteSettingsStore::Open(file, failure);
    if (store == nullptr) {
        _exit(1);
    }
    // Each process writes its own key, so the parent finds all eight only if no process replaced
    // the file or lost the write of another.
    store->SetInt("writer " + std::to_string(writer), writer);
    _exit(store->HadError() ? 1 : 0);
}

TEST(SqliteSettingsStoreProcessTest, ProcessesCreatingOneFreshStoreTogetherAllSucceed) {
    constexpr int kRaces = 10;
    constexpr int kWriters = 8;
    for (int race = 0; race < kRaces; ++race) {
        test_support::TempDirectory directory;
        const std::filesystem::path file = directory.Path() / "settings.db";
        std::vector<pid_t> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                OpenTogetherAndWrite(file, writer);
            }
            writers.push_back(pid);
        }
        for (pid_t pid : writers) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "race " << race;
        }

        // Created after the children have ended, so it captures the parent's reopening alone; the
        // children are judged by their exit status.
        testsupport::LogCapture log;
        std::string failure;
        const auto store = SqliteSettingsStore::Open(file, failure);
        ASSERT_NE(store, nullptr) << failure;
        EXPECT_EQ(store->List().size(), static_cast<std::size_t>(kWriters)) << "race " << race;
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
}

}  // namespace
}  // namespace engine
