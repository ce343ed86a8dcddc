/*
 * Covers what is particular to the store kept in a file: persistence, sharing between connections,
 * damaged files and paths that cannot be used. The fixture supplies a temporary directory, a path
 * in it and a captured log; tests lay out bytes or tables with the helpers, open the store, then
 * inspect the store, the log and the directory. Damaged and unusable files come from two tables,
 * each run by a fixture derived from the common one. Damage must lead to a renamed copy and a
 * fresh store, whereas an unusable path must be left alone and answered with a store in memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a comparison of two missing files
// would succeed; the WAL test therefore asserts that its bytes are not empty.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream truncates the file and closes at the end of the statement, so the bytes
    // are written before the caller goes on.
    std::ofstream(file, std::ios::binary) << bytes;
}

void ExecuteSql(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    // sqlite3_open creates a missing file, which the damage table uses to build databases from
    // nothing. A failed ASSERT leaves this helper, not the calling test.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

class SqliteSettingsStoreTest : public testing::Test {
protected:
    std::unique_ptr<SqliteSettingsStore> OpenStore() {
        std::string failure;
        auto store = SqliteSettingsStore::Open(file, failure);
        EXPECT_NE(store, nullptr) << failure;
        return store;
    }

    // The one file beside the store named as a moved-aside copy of it.
    fs::path MovedAsideFile() const {
        std::vector<fs::path> found;
        for (const auto& item : fs::directory_iterator(directory.Path())) {
            const std::string name = item.path().filename().string();
            // Companion files share the prefix of the copy they belong to, so without the suffix
            // checks one moved store could count as three.
            if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                found.push_back(item.path());
            }
        }
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? fs::path() : found[0];
    }

    // Declared before `file`, whose initialiser uses it.
    test_support::TempDirectory directory;
    fs::path file = directory.Path() / "settings.db";
    testsupport::LogCapture log;
};

TEST_F(SqliteSettingsStoreTest, ValuesSurviveReopening) {
    {
        auto store = OpenStore();
        store->SetString("_ActivePlayer", "_Player2");
        store->SetInt("_PlayTimeTotal", 3600);
        store->SetInt("_showAd", 1);
        store->Delete("_showAd");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetString("_ActivePlayer"), "_Player2");
    EXPECT_EQ(store->GetInt("_PlayTimeTotal"), 3600);
    EXPECT_FALSE(store->Has("_showAd"));
    EXPECT_EQ(store->List().size(), 2u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SqliteSettingsStoreTest, CreatesMissingDirectories) {
    // OpenStore reads the member, so changing it here redirects both calls below. Each temporary
    // store closes at the end of its statement, which makes the second call a true reopening.
    file = directory.Path() / "a" / "b" / "settings.db";
    OpenStore()->SetInt("k", 1);
    EXPECT_EQ(OpenStore()->GetInt("k"), 1);
}

TEST_F(SqliteSettingsStoreTest, EmptyFileIsAFreshStoreNotADamagedOne) {
    // What a process killed while first creating the store leaves behind.
    WriteBytes(file, "");
    OpenStore()->SetInt("k", 1);
    EXPECT_EQ(OpenStore()->GetInt("k"), 1);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SqliteSettingsStoreTest, TwoOpenStoresSeeEachOthersWrites) {
    auto first = OpenStore();
    auto second = OpenStore();
    first->SetInt("_chaptersPlayed", 1);
    // `second` was opened before this write, so a store that loaded its values once at opening
    // would fail here.
    EXPECT_EQ(second->GetInt("_chaptersPlayed"), 1);
    second->SetInt("_chaptersPlayed", 2);
    first->Delete("_isEEA");
    EXPECT_EQ(first->GetInt("_chaptersPlayed"), 2);
    EXPECT_FALSE(first->HadError());
    EXPECT_FALSE(second->HadError());
}

TEST_F(SqliteSettingsStoreTest, IntegersOutsideIntRangeSaturate) {
    // Creates the table and closes again, so that plain SQL can then insert numbers that SetInt
    // cannot take.
    OpenStore();
    ExecuteSql(file, "INSERT INTO settings VALUES ('big', 9000000000), ('low', -9000000000)");
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("big"), INT_MAX);
    EXPECT_EQ(store->GetInt("low"), INT_MIN);
    // The entry keeps the full 64-bit number; it is GetInt that limits 9000000000 to 2147483647.
    EXPECT_EQ(store->Find("big")->intValue, 9000000000);
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

void WriteLargeStore(const fs::path& file) {
    std::string failure;
    auto store = SqliteSettingsStore::Open(file, failure);
    ASSERT_NE(store, nullptr) << failure;
    // 300 values of 200 bytes make 60000 bytes, more than 14 pages of 4096, so the pages damaged
    // later do exist.
    for (int i = 0; i < 300; ++i) {
        store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
}

// An invalid page type in the page's header breaks the b-tree the page belongs to.
void DamagePage(const fs::path& file, std::size_t pageIndex) {
    constexpr std::size_t kPageSize = 4096;
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), (pageIndex + 1) * kPageSize);
    // The index counts from zero: index 1 overwrites bytes 4096 to 4103.
    bytes.replace(pageIndex * kPageSize, 8, std::string(8, '\xff'));
    WriteBytes(file, bytes);
}

void WriteStoreWithDamagedPages(const fs::path& file) {
    WriteLargeStore(file);
    // The first page, with the SQLite file header, stays intact, so the file still looks like a
    // database and the damage has to be found further in.
    DamagePage(file, 1);
}

// The two rows made with plain SQL are intact SQLite files; they count as damaged because of their
// tables, not their bytes.
const Damage kDamages[] = {
    {"NotADatabase", [](const fs::path& file) { WriteBytes(file, "{\"_Player1\": 1}\n"); }},
    {"BinaryNoise", [](const fs::path& file) { WriteBytes(file, std::string(5000, '\x9c')); }},
    {"ForeignDatabase",
     [](const fs::path& file) { ExecuteSql(file, "CREATE TABLE scores (n INTEGER)"); }},
    {"SettingsTableOfAnotherShape",
     [](const fs::path& file) {
         // The table has the name the store uses, so a check by name alone would accept it.
         ExecuteSql(file,
                    "CREATE TABLE settings (key TEXT, value TEXT);"
                    "INSERT INTO settings VALUES ('_Tutorial', 'OK')");
     }},
    {"DamagedPages", WriteStoreWithDamagedPages},
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class DamagedStoreTest : public SqliteSettingsStoreTest,
                         public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideIntactAndAFreshStoreStarted) {
    GetParam().apply(file);
    // Read before opening, because opening moves the file away.
    const std::string damagedBytes = ReadBytes(file);

    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->SetInt("_chaptersPlayed", 4);
    EXPECT_EQ(store->GetInt("_chaptersPlayed"), 4);
    // A single entry shows that nothing from the damaged file was carried over.
    EXPECT_EQ(store->List().size(), 1u);

    const fs::path moved = MovedAsideFile();
    // Compared as a truth value: a failure would print kilobytes of page bytes.
    EXPECT_TRUE(ReadBytes(moved) == damagedBytes);
    const std::vector<std::string> errors = log.errors;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string() + " is unreadable"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("moved it to " + moved.string()), std::string::npos) << errors[0];

    // Closing and reopening shows that the replacement is itself accepted as sound: the value is
    // still there and no second error is logged.
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("_chaptersPlayed"), 4);
    EXPECT_EQ(log.errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsStoreTest, CompanionFilesMoveWithTheDamagedStore) {
    WriteBytes(file, "not a database");
    WriteBytes(file.string() + "-wal", "stale wal");
    WriteBytes(file.string() + "-shm", "stale shm");

    OpenStore();

    const fs::path moved = MovedAsideFile();
    // The companions take the copy's new name plus their suffix. SQLite finds a WAL by the
    // database's name, so one left behind would sit beside the fresh store as if it were its own.
    EXPECT_EQ(ReadBytes(moved.string() + "-wal"), "stale wal");
    EXPECT_EQ(ReadBytes(moved.string() + "-shm"), "stale shm");
}

TEST_F(SqliteSettingsStoreTest, WalOfADamagedDatabaseMovesAsideUnmerged) {
    WriteLargeStore(file);
    // Leave committed frames in the WAL, as a process killed after a write does.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // Closing the last connection normally merges the WAL into the database and deletes it; this
    // option keeps the inserted row in the WAL.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(database, "INSERT INTO settings VALUES ('zzz', 1)", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    // Done after the insert, which needs an undamaged database to succeed.
    DamagePage(file, 3);
    const std::string walBytes = ReadBytes(file.string() + "-wal");
    const std::string damagedBytes = ReadBytes(file);
    ASSERT_FALSE(walBytes.empty());

    OpenStore();

    const fs::path moved = MovedAsideFile();
    // Merging the WAL would change the database file, so equal bytes in both files show that they
    // were moved before SQLite could write to them.
    EXPECT_TRUE(ReadBytes(moved) == damagedBytes);
    EXPECT_TRUE(ReadBytes(moved.string() + "-wal") == walBytes);
}

TEST_F(SqliteSettingsStoreTest, SecondDamageInTheSameSecondGetsItsOwnName) {
    WriteBytes(file, "first");
    OpenStore();
    // The first opening left a fresh store at this path; overwriting it makes a second damaged
    // file, whose copy must not replace the first one.
    WriteBytes(file, "second");
    OpenStore();

    std::vector<std::string> kept;
    for (const auto& item : fs::directory_iterator(directory.Path())) {
        if (item.path().filename().string().starts_with("settings.db.corrupt-")) {
            kept.push_back(ReadBytes(item.path()));
        }
    }
    // Directory iteration has no defined order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

// `prepare` returns the store path instead of receiving it, because each layout decides where that
// path lies.
struct Unusable {
    const char* name;
    // Makes `file` impossible to open as a store file.
    std::function<fs::path(const fs::path& directory)> prepare;
};

const Unusable kUnusables[] = {
    {"DirectoryUnderARegularFile",
     [](const fs::path& directory) {
         // A regular file stands where a directory is needed, so the parents of the store path
         // cannot be created.
         WriteBytes(directory / "plain", "");
         return directory / "plain" / "zintra" / "settings.db";
     }},
    {"StorePathIsADirectory",
     [](const fs::path& directory) {
         fs::create_directory(directory / "settings.db");
         return directory / "settings.db";
     }},
};

class UnusableStoreTest : public SqliteSettingsStoreTest,
                          public testing::WithParamInterface<Unusable> {};

TEST_P(UnusableStoreTest, FallsBackToMemoryAndSaysSo) {
    file = GetParam().prepare(directory.Path());

    // Open reports failure with a null pointer; OpenSettingsStore is the call that turns this into
    // a working store.
    std::unique_ptr<SettingsStore> store = OpenSettingsStore(file);

    ASSERT_NE(dynamic_cast<MemorySettingsStore*>(store.get()), nullptr);
    store->SetString("_Tutorial", "OK");
    EXPECT_EQ(store->GetString("_Tutorial"), "OK");
    const std::vector<std::string> errors = log.errors;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("kept in memory"), std::string::npos) << errors[0];
    // Nothing was taken for damage and moved.
    for (const auto& item : fs::directory_iterator(directory.Path())) {
        EXPECT_FALSE(item.path().filename().string().starts_with("settings.db.corrupt-"));
    }
}

INSTANTIATE_TEST_SUITE_P(Unusables, UnusableStoreTest, testing::ValuesIn(kUnusables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsStoreTest, UsableFileOpensAsTheSqliteStore) {
    EXPECT_NE(dynamic_cast<SqliteSettingsStore*>(OpenSettingsStore(file).get()), nullptr);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace engine
