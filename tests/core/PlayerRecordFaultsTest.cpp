/*
 * Feeds damaged player records to the store and checks that it reports the damage, keeps what is
 * usable and does not lose the stored text. Loading only reads and logs; the first save over a
 * damaged record copies the old value to a key containing ".corrupt-" and then writes the clean
 * record. The last tests swap in a settings store that refuses writes, to check that an unkept
 * record is not overwritten and that play goes on from memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/ZintraInfo.h"
#include "support/RetypedMembers.h"

namespace {

using engine::Json;
using zintra::ZintraInfo;

// Carries all six result fields with valid values, so that an error logged beside it can only come
// from its neighbour.
constexpr const char* kGoodEntry =
    R"({"alias": "Good", "score": 90, "stars": 2, "success": 80, "visits": 3, "highScore": true})";

class PlayerRecordFaultsTest : public coretest::CoreFixture {
protected:
    // Player 2's stored record holding `text`, loaded as the active player.
    ZintraInfo* LoadSlot2(const std::string& text) {
        // Reuses the registered store, since a second one would destroy itself.
        ZintraInfo* info = ZintraInfo::instance != nullptr ? ZintraInfo::instance : CreateStore();
        store_.SetString("_Player2", text);
        // The active key has to name the slot too, because saving writes under the active key and
        // not under the key last passed to a load.
        store_.SetString("_ActivePlayer", "_Player2");
        // Drops messages from creating the store and from earlier rounds, so that the error counts
        // below belong to this load alone.
        log_.errors.clear();
        info->LoadPlayerData("_Player2");
        return info;
    }

    // The keys beside `player` that hold a record set aside.
    std::vector<std::string> AsideKeys(const std::string& player) const {
        // Matched by prefix, so the tests do not depend on how the rest of the key is formed.
        std::vector<std::string> keys;
        for (const auto& entry : store_.List()) {
            if (entry.key.starts_with(player + ".corrupt-")) {
                keys.push_back(entry.key);
            }
        }
        return keys;
    }
};

// A faulty result entry, and the text that the logged error must contain to point at it.
struct BadEntry {
    const char* field;
    const char* entry;
};

// Each bad entry stands after a good one; the good one must survive it.
TEST_F(PlayerRecordFaultsTest, AFaultyResultEntryIsReportedLeftOutAndKeptAside) {
    // The two large scores guard against silent narrowing: cut to 32 bits, 4294967296 would become
    // 0 and 18446744073709551615 would become -1. An entry that is no object has no field to name,
    // so it is reported by its position, counted from 0: "entry 1" follows the good entry.
    const BadEntry cases[] = {
        {"alias", R"({"alias": 7, "score": 5})"},
        {"score", R"({"alias": "Bad", "score": "100"})"},
        {"score", R"({"alias": "Bad", "score": 4294967296})"},
        {"score", R"({"alias": "Bad", "score": 18446744073709551615})"},
        {"visits", R"({"alias": "Bad", "visits": 1.5})"},
        {"highScore", R"({"alias": "Bad", "highScore": "yes"})"},
        {"alias", R"({"score": 5})"},
        {"entry 1", R"(12)"},
    };
    for (const auto& [field, entry] : cases) {
        const std::string text =
            std::string(R"({"challenges": [)") + kGoodEntry + ", " + entry + "]}";
        ZintraInfo* info = LoadSlot2(text);

        ASSERT_EQ(info->challenges.size(), 1u) << entry;
        EXPECT_EQ(info->challenges.front().alias, "Good") << entry;
        EXPECT_EQ(info->GetChallengeVisits("Good"), 3) << entry;
        ASSERT_EQ(log_.errors.size(), 1u) << entry;
        EXPECT_TRUE(log_.HasError("_Player2")) << entry;
        EXPECT_TRUE(log_.HasError(field)) << entry << ": " << log_.errors.front();

        // The copy is made by the save, not by the load, so it has to run before the keys are
        // searched.
        info->SavePlayerData();
        const Json saved = StoredRecord("_Player2");
        ASSERT_EQ(saved["challenges"].size(), 1u) << "no ghost entry is stored: " << entry;
        const auto aside = AsideKeys("_Player2");
        ASSERT_EQ(aside.size(), 1u) << entry;
        // The copy is the whole former text, the good entry included, and not just the part left
        // out.
        EXPECT_EQ(store_.GetString(aside.front()), text);
        // Removed so that the next round again expects exactly one copy.
        store_.Delete(aside.front());
    }
}

// Out-of-range stars are corrected and the entry is kept, unlike a value of the wrong kind: -5
// becomes 0 and 9 becomes 3. One error covers both entries and names each.
TEST_F(PlayerRecordFaultsTest, StarsOutsideZeroToThreeAreBroughtWithinThem) {
    ZintraInfo* info = LoadSlot2(
        R"({"challenges": [{"alias": "Low", "stars": -5}, {"alias": "High", "stars": 9}]})");
    EXPECT_EQ(info->GetChallengeStars("Low"), 0);
    EXPECT_EQ(info->GetChallengeStars("High"), 3);
    ASSERT_EQ(log_.errors.size(), 1u);
    EXPECT_TRUE(log_.HasError("stars"));
    EXPECT_TRUE(log_.HasError("Low"));
    EXPECT_TRUE(log_.HasError("High"));
}

// The stored count is already the largest 32-bit integer, so one more visit would overflow; the
// count stays put, and no error is logged.
TEST_F(PlayerRecordFaultsTest, VisitsSaturateAtTheLargestCount) {
    ZintraInfo* info = LoadSlot2(R"({"challenges": [{"alias": "Often", "visits": 2147483647}]})");
    info->activeChallenge = "Often";
    info->AddChallengeData();
    EXPECT_EQ(info->GetChallengeVisits("Often"), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(PlayerRecordFaultsTest, AnUnreadableRecordIsKeptAsideOnceBeforeTheFirstSaveOverIt) {
    const std::string text = R"({"playerName": "Ben", "challen)";
    ZintraInfo* info = LoadSlot2(text);
    EXPECT_EQ(info->playerName, "Player 2");
    EXPECT_TRUE(AsideKeys("_Player2").empty()) << "nothing is written until a save";

    info->SavePlayerData();
    // The first save has replaced the broken text with a readable record, so the second has
    // nothing to set aside.
    info->SavePlayerData();
    const auto aside = AsideKeys("_Player2");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(store_.GetString(aside.front()), text);
    EXPECT_EQ(StoredRecord("_Player2")["playerName"], "Player 2");
    EXPECT_TRUE(log_.HasError(aside.front()));
}

// The copy keeps the kind of the value as well as its content: an integer is set aside with
// SetInt's type, so GetInt reads it back.
TEST_F(PlayerRecordFaultsTest, AnIntegerUnderTheSlotsKeyIsKeptAsideAsAnInteger) {
    ZintraInfo* info = CreateStore();
    store_.SetInt("_Player2", 7);
    store_.SetString("_ActivePlayer", "_Player2");
    info->LoadPlayerData("_Player2");
    info->SavePlayerData();
    const auto aside = AsideKeys("_Player2");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(store_.GetInt(aside.front()), 7);
}

// Starts from a valid record and tries variants in which a member has another kind. None may
// throw, and the logged error must name the record's key so that the faulty slot can be found.
TEST_F(PlayerRecordFaultsTest, EveryMemberOfAnotherKindIsReportedWithTheRecordsKey) {
    const Json record =
        Json::parse(std::string(R"({"playerName": "Ben", "password": "", "language": "Deutsch",
            "gameMode": "kids", "activeChallenge": "Good", "firstAdultsChallenge": "",
            "firtKidsChallenge": "", "scrollPosition": 10.5, "realChallenge": "BAT_01",
            "challenges": [)") +
                    kGoodEntry + "]}");
    ZintraInfo* info = CreateStore();
    for (const auto& variant : testsupport::EachMemberRetyped(record)) {
        store_.SetString("_Player2", variant.document.dump());
        // Without this, the error of an earlier variant would satisfy the check for a later one
        // that logged nothing.
        log_.errors.clear();
        EXPECT_NO_THROW(info->LoadPlayerData("_Player2")) << variant.where;
        EXPECT_TRUE(log_.HasError("_Player2")) << variant.where;
    }
}

// A store where writes of the keys `refuses` names fail, as on a full disk.
class RefusingSettings final : public engine::SettingsStore {
public:
    // The predicate gets the key and returns true when a change to it is to be refused.
    explicit RefusingSettings(std::function<bool(std::string_view)> refuses)
        : refuses_(std::move(refuses)) {}

    int GetInt(std::string_view key) const override { return held.GetInt(key); }
    std::string GetString(std::string_view key) const override { return held.GetString(key); }
    void SetInt(std::string_view key, int value) override {
        // A refused write is dropped without an exception or a return value, so the caller can
        // notice it only by reading the key back.
        if (!refuses_(key)) {
            held.SetInt(key, value);
        }
    }
    void SetString(std::string_view key, std::string_view value) override {
        if (!refuses_(key)) {
            held.SetString(key, value);
        }
    }
    bool Has(std::string_view key) const override { return held.Has(key); }
    void Delete(std::string_view key) override {
        if (!refuses_(key)) {
            held.Delete(key);
        }
    }
    std::vector<engine::SettingEntry> List() const override { return held.List(); }

    // Public so that a test can place values directly, past the refusal.
    engine::MemorySettingsStore held;

private:
    std::function<bool(std::string_view)> refuses_;
};

TEST_F(PlayerRecordFaultsTest, AnUnreadableRecordThatCannotBeKeptAsideIsNotSavedOver) {
    // Only the copy's key is refused. A write to _Player1 would succeed, so the text survives only
    // if the save itself holds back.
    RefusingSettings settings(
        [](std::string_view key) { return key.find(".corrupt-") != key.npos; });
    settings.held.SetString("_Player1", "not a record");
    // Has to come before CreateStore, because the store reads and seeds its slots while it is
    // being created.
    Engine().SetSettings(&settings);
    ZintraInfo* info = CreateStore();
    info->SavePlayerData();
    EXPECT_EQ(settings.GetString("_Player1"), "not a record");
    EXPECT_TRUE(log_.HasError("could not be kept aside"));
}

// The default record cannot be stored, so an attempt to read it back would find nothing. The store
// must work from the record it built in memory, and must not take the absent key for a slot
// deleted by someone else.
TEST_F(PlayerRecordFaultsTest, WithNoWriteLandingTheRecordInMemoryStillPlays) {
    RefusingSettings unwritable([](std::string_view) { return true; });
    Engine().SetSettings(&unwritable);
    ZintraInfo* info = CreateStore();
    EXPECT_EQ(info->playerName, "Player 1") << "the first slot's default, never read back";

    info->activeChallenge = "Bat Island - Chapter 1";
    info->AddChallengeData();
    info->SavePlayerData();
    info->SetChallengeStars(2);
    EXPECT_EQ(info->GetChallengeVisits("Bat Island - Chapter 1"), 1)
        << "a failed save must not reload a record it could not write";
    EXPECT_EQ(info->GetChallengeStars("Bat Island - Chapter 1"), 2);
}

}  // namespace
