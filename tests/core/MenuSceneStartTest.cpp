/*
 * Loads the whole menu scene and checks that its start-up step and its player-record store
 * cooperate through the settings keys. On a first load the step handles marks before the store
 * reads the active slot; on a reload the store already exists and must react while it holds a
 * player's data. The tests set marks, load the menu, and then compare the record in memory with
 * the stored ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CoreFixture.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"

namespace {

using zintra::ZintraInfo;

// The menu scene fixture creates the start-up step before the store, as the
// shipped menu scene must.
class MenuSceneStartTest : public coretest::CoreFixture {
protected:
    // The frame after the load lets deferred work finish, such as the destruction of a surplus
    // store. A failed assertion here leaves only this helper, not the calling test.
    void LoadMenu() {
        ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
        Frames(1);
    }
    // Gives null when the object or its component is absent, so callers assert on the result
    // before using it.
    engine::ScrollView* MapScrollView() {
        engine::GameObject* object = Engine().Find("Canvas/Panel Main/Scroll View");
        return object != nullptr ? object->GetComponent<engine::ScrollView>() : nullptr;
    }
};

TEST_F(MenuSceneStartTest, FirstStartLeavesEveryKeyInPlace) {
    LoadMenu();
    for (const char* key :
         {"_ActivePlayer", "_Player0", "_Player1", "_Player2", "_Player3", "_ZintraVersionString",
          "_ZintraVersion", "_Tutorial", "_PrivacyConsent"}) {
        EXPECT_TRUE(store_.Has(key)) << key;
    }
    ASSERT_NE(ZintraInfo::instance, nullptr);
    EXPECT_EQ(ZintraInfo::instance->playerName, "Player 1");
    EXPECT_EQ(ZintraInfo::instance->firstAdultsChallenge, "Bat Island - Chapter 1");
    EXPECT_TRUE(log_.errors.empty());
}

// The step removes the old slot 2 and makes it active; the store then finds no record there,
// writes the default and loads it. The old record differs from the default in both name and mode,
// so a leftover of either would show.
TEST_F(MenuSceneStartTest, ADeletionAtProcessStartLoadsTheRecreatedSlot) {
    store_.SetString("_Player2", R"({"playerName": "Old", "gameMode": "kids"})");
    store_.SetString("_ActivePlayer", "_Player1");
    store_.SetString("_DeletePlayer2", "");

    LoadMenu();

    EXPECT_EQ(store_.GetString("_ActivePlayer"), "_Player2");
    EXPECT_EQ(StoredRecord("_Player2")["playerName"], "Player 2");
    EXPECT_EQ(ZintraInfo::instance->playerName, "Player 2");
    EXPECT_EQ(ZintraInfo::instance->gameMode, "adults");
    ASSERT_NE(MapScrollView(), nullptr);
    EXPECT_TRUE(MapScrollView()->enabled());
    EXPECT_TRUE(log_.errors.empty()) << "a deletion at start-up is no fault";
}

TEST_F(MenuSceneStartTest, TheStoreSurvivesAMenuReloadAndTheCopyDestroysItself) {
    LoadMenu();
    ZintraInfo* first = ZintraInfo::instance;
    // Never saved, so the name can survive the reload only if the registered store keeps its
    // memory and does not load again.
    first->playerName = "Hal";

    LoadMenu();

    EXPECT_EQ(ZintraInfo::instance, first);
    EXPECT_EQ(first->playerName, "Hal");
    EXPECT_TRUE(log_.HasDebug("Selfdestruct ZintraInfo..."));
    int stores = 0;
    for (int i = 0; i < Engine().SceneRoot().ChildCount(); ++i) {
        stores += Engine().SceneRoot().GetChild(i)->GetComponent<ZintraInfo>() != nullptr;
    }
    EXPECT_EQ(stores, 1);
}

// A deletion marked during play takes effect at the next menu load, while the
// deleted player's record is still in memory; the map saves after its layout.
TEST_F(MenuSceneStartTest, AMenuReloadThatDeletesTheActiveSlotSavesItsDefault) {
    LoadMenu();
    ZintraInfo* info = ZintraInfo::instance;
    info->playerName = "Ida";
    info->activeChallenge = "Bat Island - Chapter 1";
    info->AddChallengeData();
    info->SetChallengeStars(3);
    info->SavePlayerData();
    store_.SetString("_DeletePlayer1", "");

    LoadMenu();
    EXPECT_EQ(ZintraInfo::instance, info);
    EXPECT_EQ(info->playerName, "Player 1");
    EXPECT_FALSE(info->GetAliasData("Bat Island - Chapter 1"));
    ASSERT_NE(MapScrollView(), nullptr);
    EXPECT_TRUE(MapScrollView()->enabled());
    // If the store still held Ida's record, this save would put it back under the key that the
    // reload has just cleared.
    info->SavePlayerData();

    EXPECT_EQ(StoredRecord("_Player1")["playerName"], "Player 1");
    EXPECT_TRUE(StoredRecord("_Player1")["challenges"].empty());
}

// A reset marked for another slot while a player plays: the return to the menu
// deletes that slot, and the player's unsaved results stay with the player.
TEST_F(MenuSceneStartTest, AResetOfAnotherSlotKeepsThePlayersUnsavedResults) {
    store_.SetString("_Player3", R"({"playerName": "Cy", "gameMode": "kids"})");
    LoadMenu();
    ZintraInfo* info = ZintraInfo::instance;
    info->playerName = "Ida";
    // Ida is stored here without results. The stars set below are not saved by the test itself, so
    // finding them under _Player1 later proves that the reload stored them before switching to
    // slot 2.
    info->SavePlayerData();
    store_.SetString("_DeletePlayer2", "");
    info->activeChallenge = "Bat Island - Chapter 1";
    info->AddChallengeData();
    info->SetChallengeStars(2);
    // Taken after the first load, as the reference for a slot that neither the mark nor the switch
    // concerns.
    const std::string third = store_.GetString("_Player3");

    LoadMenu();
    info->SavePlayerData();  // the map builder's save after its layout

    EXPECT_EQ(store_.GetString("_ActivePlayer"), "_Player2");
    EXPECT_EQ(info->playerName, "Player 2");
    EXPECT_EQ(StoredRecord("_Player2")["playerName"], "Player 2");
    EXPECT_TRUE(StoredRecord("_Player2")["challenges"].empty());
    EXPECT_EQ(StoredRecord("_Player1")["playerName"], "Ida");
    ASSERT_EQ(StoredRecord("_Player1")["challenges"].size(), 1U);
    EXPECT_EQ(StoredRecord("_Player1")["challenges"][0]["stars"], 2);
    EXPECT_EQ(store_.GetString("_Player3"), third);
}

}  // namespace
