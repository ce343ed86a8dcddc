#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/settings/SqliteSettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class UnwritableStoreTest : public testing::Test {
protected:
    test_support::TempDirectory directory;
    fs::path file = directory.Path() / "settings.db";
};

// Opening a FIFO to read its header would wait for a writer for ever.
TEST_F(UnwritableStoreTest, ANonRegularFileIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    std::string failure;
    EXPECT_EQ(SqliteSettingsStore::Open(file, failure), nullptr);
    EXPECT_NE(failure.find("not a regular file"), std::string::npos) << failure;

    testsupport::LogCapture log;
    const auto fallback = OpenSettingsStore(file);
    ASSERT_NE(fallback, nullptr);
    EXPECT_TRUE(log.HasError(file.string()));
    EXPECT_TRUE(fs::is_fifo(file)) << "left as it was";

    fs::remove(file);
    fs::create_directory(file);
    EXPECT_EQ(SqliteSettingsStore::Open(file, failure), nullptr);
}

// What a child on a full disk saw, as its exit code.
enum FullDiskOutcome { kAsExpected, kNotOpened, kNotRead, kWriteNotReported, kWriteSeen };

FullDiskOutcome OpenOnAFullDisk(const fs::path& file) {
    // A file size limit of 0 fails every write that would grow a file, as a
    // full disk does; the signal it raises is ignored so the write returns an error.
    testsupport::LogCapture quiet;
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    std::string failure;
    auto store = SqliteSettingsStore::Open(file, failure);
    if (store == nullptr) {
        return kNotOpened;
    }
    if (store->GetString("_Player1") != "stored record") {
        return kNotRead;
    }
    store->SetString("_Player1", "new record");
    if (!store->HadError()) {
        return kWriteNotReported;
    }
    return store->GetString("_Player1") == "stored record" ? kAsExpected : kWriteSeen;
}

TEST_F(UnwritableStoreTest, OnAFullDiskTheStoredValuesAreReadAndEachWriteFailsAloud) {
    {
        std::string failure;
        auto store = SqliteSettingsStore::Open(file, failure);
        ASSERT_NE(store, nullptr) << failure;
        store->SetString("_Player1", "stored record");
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        _exit(OpenOnAFullDisk(file));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kAsExpected);

    std::string failure;
    auto store = SqliteSettingsStore::Open(file, failure);
    ASSERT_NE(store, nullptr) << failure;
    EXPECT_EQ(store->GetString("_Player1"), "stored record");
    EXPECT_FALSE(store->HadError());
}

}  // namespace
}  // namespace engine
