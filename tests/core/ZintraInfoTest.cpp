/*
 * Exercises the player-record store: creating default slots, loading, changing results and saving.
 * The store holds one record in memory, while the settings hold a JSON text for each slot and the
 * name of the active one. Other code can delete a slot or change the active key behind the store's
 * back, so a save first checks that the record in memory still belongs to the active key. Most
 * checks compare memory with stored text, to prove that one player's values never reach another's
 * slot.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/ZintraInfo.h"

namespace {

using engine::Json;
using zintra::ZintraInfo;

// The names and their order as they stand in stored text. The spelling firtKidsChallenge is part
// of that format: records are read by these names, so a change would make the stored value look
// absent.
const std::vector<std::string> kRecordMembers{"playerName",        "password",
                                              "language",          "gameMode",
                                              "activeChallenge",   "firstAdultsChallenge",
                                              "firtKidsChallenge", "scrollPosition",
                                              "realChallenge",     "challenges"};

class ZintraInfoTest : public coretest::CoreFixture {
protected:
    // The scene's values, which every default record inherits.
    static void Configure(ZintraInfo& info) {
        // These values are set before the store builds its default records, which is how the
        // defaults come to contain them.
        info.password = "pw";
        info.language = "Deutsch";
        info.firstAdultsChallenge = "Bat Island - Chapter 1";
        info.firtKidsChallenge = "Kid Island - Chapter 1";
        info.realChallenge = "Levels A";
    }

    // Expects a store created with Configure. Mode, active challenge, scroll position and results
    // are not configured there, so they must come from the built-in default.
    void ExpectSlotDefault(const ZintraInfo& info, const std::string& name) {
        EXPECT_EQ(info.playerName, name);
        EXPECT_EQ(info.password, "pw");
        EXPECT_EQ(info.language, "Deutsch");
        EXPECT_EQ(info.gameMode, "adults");
        EXPECT_EQ(info.activeChallenge, "");
        EXPECT_EQ(info.firstAdultsChallenge, "Bat Island - Chapter 1");
        EXPECT_EQ(info.firtKidsChallenge, "Kid Island - Chapter 1");
        EXPECT_EQ(info.scrollPosition, 14016.0f);
        EXPECT_EQ(info.realChallenge, "Levels A");
        EXPECT_TRUE(info.challenges.empty());
    }

    // A played record of player 1, held in memory and stored.
    ZintraInfo* StoreWithPlayedSlot1() {
        // Name, mode, language, scroll position, active challenge and results are all moved away
        // from the default, so a value that leaks into another slot is recognisable.
        ZintraInfo* info = CreateStore(Configure);
        info->playerName = "Alice";
        info->gameMode = "kids";
        info->language = "Français";
        info->scrollPosition = 512.5f;
        info->activeChallenge = "Bat Island - Chapter 2";
        info->AddChallengeData();
        info->SetChallengeStars(2);
        // Memory and settings agree from here on, so a later difference comes from the test's own
        // steps.
        info->SavePlayerData();
        return info;
    }
};

// An empty store gets four records: the template _Player0, named "New Player", and three numbered
// slots. Slot 1 becomes active and is the one loaded.
TEST_F(ZintraInfoTest, FirstStartOnAnEmptyStoreCreatesEverySlot) {
    ZintraInfo* info = CreateStore();

    EXPECT_EQ(ZintraInfo::instance, info);
    for (const char* key : {"_Player0", "_Player1", "_Player2", "_Player3"}) {
        EXPECT_TRUE(store_.Has(key)) << key;
    }
    EXPECT_EQ(store_.GetString("_ActivePlayer"), "_Player1");
    EXPECT_EQ(info->playerName, "Player 1");
    EXPECT_EQ(info->gameMode, "adults");
    EXPECT_EQ(info->scrollPosition, 14016.0f);
    EXPECT_EQ(StoredRecord("_Player0")["playerName"], "New Player");
    EXPECT_EQ(StoredRecord("_Player2")["playerName"], "Player 2");
    EXPECT_EQ(StoredRecord("_Player3")["playerName"], "Player 3");
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(ZintraInfoTest, StoredRecordHasTheMembersInTableOrder) {
    ZintraInfo* info = CreateStore();
    info->activeChallenge = "Bat Island - Chapter 1";
    info->AddChallengeData();
    info->SavePlayerData();

    // The raw text is kept as well as the parsed record, because indentation and the ".0" of a
    // whole-numbered float can be seen only in the text.
    const std::string text = store_.GetString("_Player1");
    const Json record = Json::parse(text);
    EXPECT_EQ(MemberNames(record), kRecordMembers);
    EXPECT_EQ(
        MemberNames(record["challenges"][0]),
        (std::vector<std::string>{"alias", "score", "stars", "success", "visits", "highScore"}));
    EXPECT_NE(text.find("\n    \"playerName\": \"Player 1\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"scrollPosition\": 14016.0,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"highScore\": false"), std::string::npos) << text;
    // The static instance pointer is not part of a player's record and must not be written with
    // it.
    EXPECT_EQ(text.find("instance"), std::string::npos);
}

TEST_F(ZintraInfoTest, DefaultRecordsInheritTheConfiguredValues) {
    ZintraInfo* info = CreateStore(Configure);
    ExpectSlotDefault(*info, "Player 1");
    // The default records may differ in nothing but the name, so one record with its name replaced
    // serves as the expected value for the others.
    Json expected = StoredRecord("_Player1");
    expected["playerName"] = "New Player";
    EXPECT_EQ(StoredRecord("_Player0"), expected);
    expected["playerName"] = "Player 3";
    EXPECT_EQ(StoredRecord("_Player3"), expected);
}

// The two stored records are deliberately incomplete: writing them again, even with the same
// player, would add the absent members and change the text.
TEST_F(ZintraInfoTest, OnlyTheMissingSlotIsWritten) {
    const std::string first = R"({"playerName": "Ann"})";
    const std::string third = R"({"playerName": "Cid", "gameMode": "kids"})";
    store_.SetString("_Player1", first);
    store_.SetString("_Player3", third);
    store_.SetString("_ActivePlayer", "_Player3");

    ZintraInfo* info = CreateStore();

    EXPECT_EQ(store_.GetString("_Player1"), first);
    EXPECT_EQ(store_.GetString("_Player3"), third);
    EXPECT_EQ(StoredRecord("_Player2")["playerName"], "Player 2");
    EXPECT_EQ(StoredRecord("_Player2")["gameMode"], "adults");
    EXPECT_EQ(store_.GetString("_ActivePlayer"), "_Player3");
    EXPECT_EQ(info->playerName, "Cid");
    EXPECT_EQ(info->gameMode, "kids");
}

TEST_F(ZintraInfoTest, ARewrittenDefaultRecordDoesNotChangeWhatIsLoaded) {
    CreateStore();
    const std::string before = store_.GetString("_Player1");
    // The first store has to be gone before another can register, and the frame carries out the
    // destruction; otherwise the new one would destroy itself.
    Engine().Destroy(&ZintraInfo::instance->gameObject());
    Frames(1);
    // Forces the next creation to write a default record again. Building that template must not
    // replace slot 1 as the record that ends up in memory.
    store_.Delete("_Player0");

    ZintraInfo* info = CreateStore();
    EXPECT_EQ(ZintraInfo::instance, info) << "a later store registers once the first is gone";
    EXPECT_TRUE(store_.Has("_Player0"));
    EXPECT_EQ(store_.GetString("_Player1"), before);
    EXPECT_EQ(info->playerName, "Player 1");
}

TEST_F(ZintraInfoTest, ASecondStoreDestroysItselfAndTheFirstKeepsItsRecord) {
    ZintraInfo* first = CreateStore();
    first->playerName = "Unsaved";
    // Memory and settings now differ on purpose. A load by the second store's creation would lose
    // "Unsaved", and a save would lose "Changed elsewhere".
    store_.SetString("_Player1", R"({"playerName": "Changed elsewhere"})");

    ZintraInfo* second = CreateStore();
    // Taken while the object still exists; after the frame the plain pointer may no longer be
    // used, but the handle can report that the object is gone.
    engine::Handle<engine::GameObject> secondObject(&second->gameObject());
    EXPECT_TRUE(log_.HasDebug("Selfdestruct ZintraInfo..."));
    Frames(1);

    EXPECT_FALSE(secondObject);
    EXPECT_EQ(ZintraInfo::instance, first);
    EXPECT_EQ(first->playerName, "Unsaved");
    EXPECT_EQ(StoredRecord("_Player1")["playerName"], "Changed elsewhere");
}

// The first call creates the result with one visit, and the second finds it by its alias and only
// raises the count to 2.
TEST_F(ZintraInfoTest, AddingTwiceKeepsOneRecordWithTwoVisits) {
    ZintraInfo* info = CreateStore();
    info->activeChallenge = "Bat Island - Chapter 1";
    info->AddChallengeData();
    info->AddChallengeData();
    ASSERT_EQ(info->challenges.size(), 1u);
    EXPECT_EQ(info->challenges[0].alias, "Bat Island - Chapter 1");
    EXPECT_EQ(info->GetChallengeVisits("Bat Island - Chapter 1"), 2);
    EXPECT_EQ(info->GetChallengeScore("Bat Island - Chapter 1"), 0);
    EXPECT_FALSE(info->GetHighScore("Bat Island - Chapter 1"));
}

// The second "B - Chapter 1" neither adds a result nor moves the first one, so four calls leave
// three results in the order B, A, C.
TEST_F(ZintraInfoTest, RecordsKeepTheOrderOfFirstEntry) {
    ZintraInfo* info = CreateStore();
    for (const char* name : {"B - Chapter 1", "A - Chapter 1", "B - Chapter 1", "C - Chapter 1"}) {
        info->activeChallenge = name;
        info->AddChallengeData();
    }
    ASSERT_EQ(info->challenges.size(), 3u);
    EXPECT_EQ(info->challenges[0].alias, "B - Chapter 1");
    EXPECT_EQ(info->challenges[1].alias, "A - Chapter 1");
    EXPECT_EQ(info->challenges[2].alias, "C - Chapter 1");
}

TEST_F(ZintraInfoTest, RemovingDropsOnlyARecordWithoutStars) {
    ZintraInfo* info = CreateStore();
    info->activeChallenge = "Left";
    info->AddChallengeData();
    info->activeChallenge = "Starred";
    info->AddChallengeData();
    info->SetChallengeStars(1);

    // The active challenge is "Starred" here, and its one star protects it. "Left" has none and
    // goes, and a name that was never added is ignored.
    info->RemoveChallengeData();
    EXPECT_TRUE(info->GetAliasData("Starred"));
    info->activeChallenge = "Left";
    info->RemoveChallengeData();
    EXPECT_FALSE(info->GetAliasData("Left"));
    info->activeChallenge = "Never entered";
    info->RemoveChallengeData();
    ASSERT_EQ(info->challenges.size(), 1u);
    EXPECT_EQ(info->challenges[0].alias, "Starred");
}

// Setters find their result through activeChallenge, while getters take the alias as an argument.
// Setting values does not count as a visit.
TEST_F(ZintraInfoTest, SettersChangeTheActiveChallengesRecord) {
    ZintraInfo* info = CreateStore();
    info->activeChallenge = "Bat Island - Chapter 3";
    info->AddChallengeData();
    info->SetChallengeScore(1234);
    info->SetChallengeStars(3);
    info->SetSuccess(87);
    info->SetHighScore(true);
    EXPECT_EQ(info->GetChallengeScore("Bat Island - Chapter 3"), 1234);
    EXPECT_EQ(info->GetChallengeStars("Bat Island - Chapter 3"), 3);
    EXPECT_EQ(info->GetChallengeSuccess("Bat Island - Chapter 3"), 87);
    EXPECT_EQ(info->GetChallengeVisits("Bat Island - Chapter 3"), 1);
    EXPECT_TRUE(info->GetHighScore("Bat Island - Chapter 3"));
}

// A setter neither creates a result nor falls back to a different one, which is why "Other" is
// there to be checked. Getters for an unknown alias answer with zero.
TEST_F(ZintraInfoTest, SettersWithoutARecordChangeNothing) {
    ZintraInfo* info = CreateStore();
    info->activeChallenge = "Other";
    info->AddChallengeData();
    info->activeChallenge = "Bat Island - Chapter 9";
    info->SetChallengeStars(3);
    info->SetChallengeScore(50);
    info->SetSuccess(10);
    info->SetHighScore(true);

    EXPECT_EQ(info->GetChallengeStars("Bat Island - Chapter 9"), 0);
    EXPECT_FALSE(info->GetAliasData("Bat Island - Chapter 9"));
    ASSERT_EQ(info->challenges.size(), 1u);
    EXPECT_EQ(info->challenges[0].stars, 0);
    EXPECT_EQ(info->challenges[0].score, 0);
    EXPECT_FALSE(info->challenges[0].highScore);
}

// Aliases are compared exactly, by letter case too. The lower-case result has no stars, so
// removing it succeeds and must leave the starred one alone.
TEST_F(ZintraInfoTest, AliasesDifferingInCaseAreDifferentChallenges) {
    ZintraInfo* info = CreateStore();
    info->activeChallenge = "Bat Island - Chapter 1";
    info->AddChallengeData();
    info->SetChallengeStars(2);
    EXPECT_FALSE(info->GetAliasData("bat island - chapter 1"));
    EXPECT_EQ(info->GetChallengeStars("BAT ISLAND - CHAPTER 1"), 0);

    info->activeChallenge = "bat island - chapter 1";
    info->AddChallengeData();
    info->RemoveChallengeData();
    EXPECT_TRUE(info->GetAliasData("Bat Island - Chapter 1"));
    EXPECT_FALSE(info->GetAliasData("bat island - chapter 1"));
}

TEST_F(ZintraInfoTest, LoadingAndSavingUnchangedWritesTheSameRecord) {
    // Another writer's formatting: compact, on one line.
    const std::string stored =
        R"j({"playerName":"Dora","password":"","language":"English (United States)",)j"
        R"j("gameMode":"kids","activeChallenge":"Kid Island - Chapter 2",)j"
        R"j("firstAdultsChallenge":"Bat Island - Chapter 1","firtKidsChallenge":"Kid Island - Chapter 3",)j"
        R"j("scrollPosition":9000.25,"realChallenge":"Levels B","challenges":[)j"
        R"j({"alias":"Kid Island - Chapter 1","score":900,"stars":3,"success":100,"visits":4,"highScore":true},)j"
        R"j({"alias":"Kid Island - Chapter 2","score":0,"stars":0,"success":0,"visits":1,"highScore":false}]})j";
    store_.SetString("_Player2", stored);
    store_.SetString("_ActivePlayer", "_Player2");

    ZintraInfo* info = CreateStore();
    // The save lays the text out anew, so this first round trip is compared as parsed data and not
    // as text.
    info->SavePlayerData();

    const Json original = Json::parse(stored);
    const Json saved = StoredRecord("_Player2");
    EXPECT_EQ(saved, original);
    // Order is checked by itself, so that the result does not depend on whether comparing two
    // parsed records takes it into account.
    EXPECT_EQ(MemberNames(saved), MemberNames(original));
    EXPECT_EQ(MemberNames(saved["challenges"][0]), MemberNames(original["challenges"][0]));

    // This text is already in the store's own layout, so from now on an unchanged record must
    // reproduce it exactly.
    const std::string once = store_.GetString("_Player2");
    info->LoadPlayerData("_Player2");
    info->SavePlayerData();
    EXPECT_EQ(store_.GetString("_Player2"), once) << "a second round trip is byte for byte";
}

// Loading replaces the record in memory without storing it first; a caller that wants to keep
// changes has to save before loading another slot.
TEST_F(ZintraInfoTest, LoadingDoesNotSaveTheOutgoingRecord) {
    ZintraInfo* info = CreateStore();
    const std::string first = store_.GetString("_Player1");
    info->playerName = "Unsaved";
    store_.SetString("_ActivePlayer", "_Player2");
    info->LoadPlayerData("_Player2");
    EXPECT_EQ(store_.GetString("_Player1"), first);
    EXPECT_EQ(info->playerName, "Player 2");
}

TEST_F(ZintraInfoTest, SavingWritesUnderTheActiveKey) {
    ZintraInfo* info = CreateStore();
    // The active key is changed together with the load, so that the save below finds memory and
    // key in agreement and writes at once.
    store_.SetString("_ActivePlayer", "_Player3");
    info->LoadPlayerData("_Player3");
    info->playerName = "Eve";
    info->SavePlayerData();
    EXPECT_EQ(StoredRecord("_Player3")["playerName"], "Eve");
    EXPECT_EQ(StoredRecord("_Player1")["playerName"], "Player 1");
    EXPECT_EQ(StoredRecord("_Player2")["playerName"], "Player 2");
}

// A record that lacks members must not inherit the previous player's values,
// or the next save would write them into this player's slot.
TEST_F(ZintraInfoTest, APartialRecordLoadsOntoTheSlotsDefault) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    store_.SetString("_Player2", R"({"playerName": "Ben", "challenges": []})");
    store_.SetString("_ActivePlayer", "_Player2");

    info->LoadPlayerData("_Player2");
    EXPECT_EQ(info->playerName, "Ben");
    EXPECT_EQ(info->gameMode, "adults");
    EXPECT_EQ(info->language, "Deutsch");
    EXPECT_EQ(info->scrollPosition, 14016.0f);
    EXPECT_EQ(info->activeChallenge, "");

    // Saving fills in the members the stored text lacked, which makes the slot's own defaults
    // permanent, not the values of player 1.
    info->SavePlayerData();
    const Json saved = StoredRecord("_Player2");
    EXPECT_EQ(saved["playerName"], "Ben");
    EXPECT_EQ(saved["gameMode"], "adults");
    EXPECT_EQ(saved["language"], "Deutsch");
    EXPECT_TRUE(saved["challenges"].empty());
    EXPECT_TRUE(log_.errors.empty());
}

// A faulty member costs only itself: the name still loads, and the two others fall back to their
// defaults. Both faults share one error, and the unknown member "extra" does not stop the load.
TEST_F(ZintraInfoTest, MembersOfTheWrongKindKeepTheDefaultAndAreLogged) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    store_.SetString(
        "_Player2", R"({"playerName": "Ben", "gameMode": 3, "scrollPosition": "far", "extra": 1})");
    info->LoadPlayerData("_Player2");
    EXPECT_EQ(info->playerName, "Ben");
    EXPECT_EQ(info->gameMode, "adults");
    EXPECT_EQ(info->scrollPosition, 14016.0f);
    ASSERT_EQ(log_.errors.size(), 1u);
    EXPECT_TRUE(log_.HasError("_Player2"));
    EXPECT_TRUE(log_.HasError("gameMode"));
}

// A short label for failure output, and the stored text that cannot be used as a record.
struct BadRecordCase {
    const char* what;
    std::string text;
};

// Prints the label and not the text, which may be empty or contain a line break.
void PrintTo(const BadRecordCase& c, std::ostream* os) {
    *os << c.what;
}

// Uses WithParamInterface because the fixture is already derived from GoogleTest's test class;
// TestWithParam would bring in that base a second time.
class BadRecordTest : public ZintraInfoTest, public testing::WithParamInterface<BadRecordCase> {};

// Valid JSON that is not an object is treated like broken text: the slot's default is loaded and
// one error is logged. Nothing is written by the load, so the unusable text is still there to be
// set aside by a later save.
TEST_P(BadRecordTest, LoadsAsTheSlotsDefaultWithOneErrorAndWritesNothing) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    store_.SetString("_Player2", GetParam().text);
    const std::string first = store_.GetString("_Player1");
    const std::string third = store_.GetString("_Player3");
    store_.SetString("_ActivePlayer", "_Player2");

    info->LoadPlayerData("_Player2");

    ExpectSlotDefault(*info, "Player 2");
    ASSERT_EQ(log_.errors.size(), 1u) << GetParam().what;
    EXPECT_TRUE(log_.HasError("_Player2"));
    EXPECT_EQ(store_.GetString("_Player2"), GetParam().text) << "kept for inspection";
    EXPECT_EQ(store_.GetString("_Player1"), first);
    EXPECT_EQ(store_.GetString("_Player3"), third);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadRecordTest,
    testing::Values(BadRecordCase{"empty", ""}, BadRecordCase{"white space", "  \n"},
                    BadRecordCase{"truncated", R"({"playerName": "Ben", "gameMo)"},
                    BadRecordCase{"not JSON", "Player 2 was here"},
                    BadRecordCase{"an array", R"([{"playerName": "Ben"}])"},
                    BadRecordCase{"a number", "42"}, BadRecordCase{"null", "null"}),
    [](const testing::TestParamInfo<BadRecordCase>& info) {
        // GoogleTest allows only letters, digits and underscores in a test name, and some labels
        // contain spaces, so the index is used.
        return "Case" + std::to_string(info.index);
    });

// The same rule holds when the store loads its first record: the key exists, so creation does not
// take the slot for missing and does not replace its text.
TEST_F(ZintraInfoTest, ABadActiveRecordAtCreationLoadsTheDefault) {
    store_.SetString("_Player1", R"({"playerName": )");
    ZintraInfo* info = CreateStore(Configure);
    ExpectSlotDefault(*info, "Player 1");
    EXPECT_TRUE(log_.HasError("_Player1"));
    EXPECT_EQ(store_.GetString("_Player1"), R"({"playerName": )");
}

// The key is present with the wrong kind of value, so this is a fault and not a missing slot: the
// default is loaded, an error is logged and the integer stays.
TEST_F(ZintraInfoTest, AnIntegerUnderTheSlotsKeyLoadsAsTheDefault) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    store_.SetInt("_Player2", 7);
    info->LoadPlayerData("_Player2");
    ExpectSlotDefault(*info, "Player 2");
    EXPECT_TRUE(log_.HasError("_Player2"));
    EXPECT_EQ(store_.GetInt("_Player2"), 7);
}

// An absent key is treated differently from an unusable record: the default is written at once,
// and only a debug message is logged.
TEST_F(ZintraInfoTest, LoadingAMissingSlotRecreatesItsDefaultRecord) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    const std::string first = store_.GetString("_Player1");
    store_.Delete("_Player2");

    info->LoadPlayerData("_Player2");

    ExpectSlotDefault(*info, "Player 2");
    EXPECT_TRUE(log_.HasDebug("_Player2"));
    EXPECT_TRUE(log_.errors.empty()) << "a deleted slot is no fault";
    EXPECT_EQ(StoredRecord("_Player2")["playerName"], "Player 2");
    EXPECT_TRUE(StoredRecord("_Player2")["challenges"].empty());
    EXPECT_EQ(store_.GetString("_Player1"), first);
}

// The slots marked, the key that must then be active, which is the lowest of them, and the player
// name of that slot's default.
struct LaterDeletionCase {
    std::vector<int> marked;
    std::string active;
    std::string name;
};

void PrintTo(const LaterDeletionCase& c, std::ostream* os) {
    *os << "active " << c.active;
}

class LaterDeletionTest : public ZintraInfoTest,
                          public testing::WithParamInterface<LaterDeletionCase> {};

// A later menu load runs the start-up step while the store exists with the
// outgoing player's record in memory: the store must drop that record at once,
// and the map's save after its layout must store the slot's default record.
TEST_P(LaterDeletionTest, TheStoreLoadsTheDeletedSlotsDefaultAtOnce) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    const std::string second = store_.GetString("_Player2");
    for (int slot : GetParam().marked) {
        store_.SetString("_DeletePlayer" + std::to_string(slot), "");
    }
    RunStartUp();
    // Fatal, because the checks below read records under this key and would only repeat the same
    // failure.
    ASSERT_EQ(store_.GetString("_ActivePlayer"), GetParam().active);
    ExpectSlotDefault(*info, GetParam().name);

    info->SavePlayerData();

    // Checked again because a save may itself load a slot; here it must find memory and key in
    // agreement and change nothing.
    ExpectSlotDefault(*info, GetParam().name);
    const Json saved = StoredRecord(GetParam().active);
    EXPECT_EQ(saved["playerName"], GetParam().name);
    EXPECT_EQ(saved["gameMode"], "adults");
    EXPECT_TRUE(saved["challenges"].empty());
    // When another slot was marked, the played record has to survive in the settings although it
    // is no longer in memory.
    if (GetParam().active != "_Player1") {
        EXPECT_EQ(StoredRecord("_Player1")["playerName"], "Alice");
    }
    // Slot 2 is unmarked in these cases, so its text must be the same to the last character.
    if (GetParam().active != "_Player2") {
        EXPECT_EQ(store_.GetString("_Player2"), second);
    }
    EXPECT_TRUE(log_.errors.empty());
}

// One case deletes the slot being played, one deletes a different slot, and one marks two slots
// and expects the lower.
INSTANTIATE_TEST_SUITE_P(Marks, LaterDeletionTest,
                         testing::Values(LaterDeletionCase{{1}, "_Player1", "Player 1"},
                                         LaterDeletionCase{{3}, "_Player3", "Player 3"},
                                         LaterDeletionCase{{2, 3}, "_Player2", "Player 2"}));

// The start-up step makes the store load again only after a deletion. A load without marks would
// discard the unsaved name.
TEST_F(ZintraInfoTest, ALaterStartUpStepWithoutMarksLeavesTheRecordInMemory) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    info->playerName = "Unsaved Alice";
    RunStartUp();
    EXPECT_EQ(info->playerName, "Unsaved Alice");
}

// Whatever removed the loaded slot's record, the in-memory record is never
// written back under its key.
TEST_F(ZintraInfoTest, TheLoadedSlotDeletedUnderTheStoreIsSavedAsItsDefault) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    store_.Delete("_Player1");

    // The save finds no record under the active key and takes that as a deletion: it drops Alice's
    // record, loads the default and stores that.
    info->SavePlayerData();

    ExpectSlotDefault(*info, "Player 1");
    EXPECT_EQ(StoredRecord("_Player1")["playerName"], "Player 1");
    EXPECT_TRUE(StoredRecord("_Player1")["challenges"].empty());
    EXPECT_TRUE(log_.HasDebug("_Player1"));
}

// Here the active key has changed and its slot is missing as well. The save moves to slot 3 and
// creates its default, so Alice's data goes neither there nor over her stored record.
TEST_F(ZintraInfoTest, ADeletedSlotMadeActiveNeverGetsTheLoadedRecord) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    const std::string first = store_.GetString("_Player1");
    store_.Delete("_Player3");
    store_.SetString("_ActivePlayer", "_Player3");

    info->SavePlayerData();

    EXPECT_EQ(StoredRecord("_Player3")["playerName"], "Player 3");
    EXPECT_TRUE(StoredRecord("_Player3")["challenges"].empty());
    EXPECT_EQ(store_.GetString("_Player1"), first);
    ExpectSlotDefault(*info, "Player 3");

    // The previous save has made slot 3 the loaded one, so this change is written directly instead
    // of being replaced by another load.
    info->playerName = "Fay";
    info->SavePlayerData();
    EXPECT_EQ(StoredRecord("_Player3")["playerName"], "Fay") << "the new slot saves as usual";
}

TEST_F(ZintraInfoTest, SavingAfterTheActiveKeyChangedLoadsThatSlotFirst) {
    ZintraInfo* info = StoreWithPlayedSlot1();
    const std::string first = store_.GetString("_Player1");
    store_.SetString("_Player2", R"({"playerName": "Gus", "gameMode": "kids"})");
    store_.SetString("_ActivePlayer", "_Player2");

    // The loaded slot is still 1 while the active key names 2, so the save loads slot 2 and writes
    // that record back. Player 1's results must not travel along.
    info->SavePlayerData();

    EXPECT_EQ(info->playerName, "Gus");
    EXPECT_EQ(info->gameMode, "kids");
    EXPECT_TRUE(info->challenges.empty());
    EXPECT_EQ(StoredRecord("_Player2")["playerName"], "Gus");
    EXPECT_TRUE(StoredRecord("_Player2")["challenges"].empty());
    EXPECT_EQ(store_.GetString("_Player1"), first);
}

TEST_F(ZintraInfoTest, StoreOperationsAreCallableByName) {
    ZintraInfo* info = CreateStore();
    info->activeChallenge = "Bat Island - Chapter 1";
    EXPECT_TRUE(info->CallOperation("AddChallengeData"));
    EXPECT_TRUE(info->CallOperation("SavePlayerData"));
    EXPECT_EQ(StoredRecord("_Player1")["challenges"][0]["visits"], 1);
    // Removes the result from memory only; the text saved two steps earlier still contains it.
    EXPECT_TRUE(info->CallOperation("RemoveChallengeData"));
    // The argument is built as a std::string so that the operation receives exactly that type and
    // not a pointer to characters. Loading brings the removed result back, which proves that the
    // call really ran.
    EXPECT_TRUE(info->CallOperation("LoadPlayerData", std::string("_Player1")));
    EXPECT_TRUE(info->GetAliasData("Bat Island - Chapter 1"));
}

}  // namespace
