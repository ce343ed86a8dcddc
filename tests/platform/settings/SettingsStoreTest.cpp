/*
 * Runs one set of behaviour checks against both the in-memory and the SQLite store, so that either
 * can stand in for the other. The typed fixture gets a new store from its maker for each test, and
 * the test bodies use nothing but the SettingsStore interface. The log is captured throughout, and
 * TearDown fails a test during which an error was logged.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

struct MemoryStoreMaker {
    std::unique_ptr<SettingsStore> Make() { return std::make_unique<MemorySettingsStore>(); }
};

struct SqliteStoreMaker {
    // Belongs to the maker so that the directory still exists while the store made in it is open.
    test_support::TempDirectory directory;

    std::unique_ptr<SettingsStore> Make() {
        std::string failure;
        auto store = SqliteSettingsStore::Open(directory.Path() / "settings.db", failure);
        EXPECT_NE(store, nullptr) << failure;
        return store;
    }
};

// The behaviour the game relies on, whichever store serves it.
template <typename Maker>
class SettingsStoreTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(log.errors.empty()); }

    // The order of these members matters: the log captures before Make opens the store, and the
    // store is destroyed first, while the maker's directory is still there.
    testsupport::LogCapture log;
    Maker maker;
    std::unique_ptr<SettingsStore> store = maker.Make();
};

using StoreMakers = testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(SettingsStoreTest, StoreMakers);

TYPED_TEST(SettingsStoreTest, AbsentKeysReadAsDefaults) {
    EXPECT_EQ(this->store->GetInt("_chaptersPlayed"), 0);
    EXPECT_EQ(this->store->GetString("_Tutorial"), "");
    EXPECT_FALSE(this->store->Has("_Tutorial"));
    EXPECT_TRUE(this->store->List().empty());
}

TYPED_TEST(SettingsStoreTest, IntsReadBackExactly) {
    for (int value : {0, 1, -1, 42, INT_MIN, INT_MAX}) {
        this->store->SetInt("n", value);
        EXPECT_EQ(this->store->GetInt("n"), value);
    }
}

TYPED_TEST(SettingsStoreTest, StringsReadBackByteForByte) {
    // The explicit length keeps the NUL in the sixth value: 3 bytes, the NUL and 6 more make 10.
    // Without it the string would end after "nul".
    const std::string values[] = {
        "",
        "OK",
        "English (United States)",
        "quote \" backslash \\ tab \t newline \n",
        "UTF-8: ñ ü 日本 🃏",
        std::string("nul\0inside", 10),
        std::string(100000, 'x'),
    };
    for (const std::string& value : values) {
        this->store->SetString("s", value);
        EXPECT_EQ(this->store->GetString("s"), value);
    }
}

// GetString returns "" for an absent key too, so it takes Has to tell a stored empty string from
// no entry.
TYPED_TEST(SettingsStoreTest, EmptyStringIsPresent) {
    this->store->SetString("_DeletePlayer2", "");
    EXPECT_TRUE(this->store->Has("_DeletePlayer2"));
}

TYPED_TEST(SettingsStoreTest, SettingTheOtherKindReplacesTheValue) {
    this->store->SetInt("k", 5);
    this->store->SetString("k", "five");
    // Reading the wrong kind gives that kind's default, not a conversion.
    EXPECT_EQ(this->store->GetInt("k"), 0);
    EXPECT_EQ(this->store->GetString("k"), "five");

    this->store->SetInt("k", 6);
    EXPECT_EQ(this->store->GetString("k"), "");
    EXPECT_EQ(this->store->GetInt("k"), 6);

    const std::vector<SettingEntry> entries = this->store->List();
    // One entry after four writes shows that ints and strings share a single key space.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, SettingKind::Int);
    EXPECT_EQ(entries[0].intValue, 6);
}

TYPED_TEST(SettingsStoreTest, DeleteRemovesOnlyThatKey) {
    this->store->SetString("_Player1", "{}");
    this->store->SetString("_Player2", "{}");
    this->store->Delete("_Player1");
    // Deleting an unknown key must be silent as well as harmless, since TearDown rejects any
    // logged error.
    this->store->Delete("never written");
    EXPECT_FALSE(this->store->Has("_Player1"));
    EXPECT_EQ(this->store->GetString("_Player1"), "");
    EXPECT_TRUE(this->store->Has("_Player2"));
}

TYPED_TEST(SettingsStoreTest, ListIsSortedByKeyBytes) {
    for (const char* key : {"quadState Bat Island", "_Player1", "Ixo Language", "a", "B", "é"}) {
        this->store->SetString(key, key);
    }
    this->store->SetInt("_PlayTimeTotal", 90);

    std::vector<std::string> keys;
    for (const SettingEntry& entry : this->store->List()) {
        keys.push_back(entry.key);
    }
    // Byte order, not alphabetical order: B is 0x42, I 0x49, _ 0x5F, a 0x61, and é begins with
    // 0xC3, which must compare as unsigned to come last. "_PlayTimeTotal" precedes "_Player1"
    // because T (0x54) is below e (0x65).
    const std::vector<std::string> expected = {
        "B", "Ixo Language", "_PlayTimeTotal", "_Player1", "a", "quadState Bat Island", "é"};
    EXPECT_EQ(keys, expected);
}

TYPED_TEST(SettingsStoreTest, ListCarriesKindsAndValues) {
    this->store->SetInt("_sessionTime", 30);
    this->store->SetString("_Tutorial", "OK");
    const std::vector<SettingEntry> entries = this->store->List();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "_Tutorial");
    EXPECT_EQ(entries[0].kind, SettingKind::String);
    EXPECT_EQ(entries[0].stringValue, "OK");
    EXPECT_EQ(entries[1].key, "_sessionTime");
    EXPECT_EQ(entries[1].kind, SettingKind::Int);
    EXPECT_EQ(entries[1].intValue, 30);
}

}  // namespace
}  // namespace engine
