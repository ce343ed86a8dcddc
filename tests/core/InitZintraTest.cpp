/*
 * Prepares keys in the fixture's settings store, runs the start-up step once or twice, and reads
 * the store back to see what the step wrote, kept or deleted. Ordinary keys are seeded or
 * refreshed, while the presence of a _DeletePlayer key asks for that slot's record to be removed
 * and the slot made active. The order matters in each test: the store and the scroll view have to
 * be in their starting state before RunStartUp, because that call does all the work being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/InitZintra.h"
#include "core/Welkap.h"
#include "platform/Application.h"
#include "platform/services/MobileServices.h"

namespace {

using InitZintraTest = coretest::CoreFixture;

TEST_F(InitZintraTest, FirstStartSeedsTheKeysItOwns) {
    RunStartUp();

    EXPECT_TRUE(engine::MobileServices::IsInitialized());
    EXPECT_EQ(store_.GetString("_ZintraVersionString"), engine::Application::Version());
    // The expected number is computed from the same version text as the string key, so the two
    // keys are held together and a new application version needs no change here.
    EXPECT_EQ(store_.GetInt("_ZintraVersion"),
              zintra::Welkap::VersionToInt(engine::Application::Version()));
    // Presence is asserted apart from the value, because reading an empty string would not prove
    // that the key had been written.
    ASSERT_TRUE(store_.Has("_Tutorial"));
    EXPECT_EQ(store_.GetString("_Tutorial"), "");
    EXPECT_EQ(store_.GetString("_PrivacyConsent"), "false");
    EXPECT_FALSE(store_.Has("_ActivePlayer")) << "the player-records store seeds it";
}

TEST_F(InitZintraTest, LeavesSetFlagsAsTheyAre) {
    store_.SetString("_Tutorial", "OK");
    store_.SetString("_PrivacyConsent", "true");
    RunStartUp();
    EXPECT_EQ(store_.GetString("_Tutorial"), "OK");
    EXPECT_EQ(store_.GetString("_PrivacyConsent"), "true");
}

TEST_F(InitZintraTest, RewritesTheVersionKeysAtEveryStart) {
    // Both keys hold a matching older version: 0.9.1 gives 0 * 10000 + 9 * 100 + 1 = 901. Seeding
    // only absent keys would leave them stale.
    store_.SetString("_ZintraVersionString", "0.9.1");
    store_.SetInt("_ZintraVersion", 901);
    RunStartUp();
    RunStartUp();
    EXPECT_EQ(store_.GetString("_ZintraVersionString"), engine::Application::Version());
    EXPECT_EQ(store_.GetInt("_ZintraVersion"),
              zintra::Welkap::VersionToInt(engine::Application::Version()));
}

// The slots marked for deletion, and the key that _ActivePlayer must name afterwards.
struct DeletionCase {
    std::vector<int> marked;
    std::string activeAfter;
};

// GoogleTest finds this function by argument-dependent lookup and uses it in failure output; marks
// 2 and 3 print as "marked: 2 3".
void PrintTo(const DeletionCase& c, std::ostream* os) {
    *os << "marked:";
    for (int slot : c.marked) {
        *os << ' ' << slot;
    }
}

class SlotDeletionTest : public coretest::CoreFixture,
                         public testing::WithParamInterface<DeletionCase> {};

TEST_P(SlotDeletionTest, DeletesMarkedSlotsAndActivatesTheLowest) {
    for (int slot = 1; slot <= 3; ++slot) {
        // Different text for each slot reveals a survivor that was overwritten or swapped with
        // another.
        store_.SetString("_Player" + std::to_string(slot), "record " + std::to_string(slot));
    }
    store_.SetString("_ActivePlayer", "_Player1");
    for (int slot : GetParam().marked) {
        store_.SetString("_DeletePlayer" + std::to_string(slot), "");
    }
    auto* scroll = Engine().CreateObject("Scroll View")->AddComponent<engine::ScrollView>();
    // Switched off first, so that finding it enabled later can only be the work of the start-up
    // step.
    scroll->SetEnabled(false);

    RunStartUp(scroll);

    for (int slot = 1; slot <= 3; ++slot) {
        const std::string record = "_Player" + std::to_string(slot);
        const bool marked = std::find(GetParam().marked.begin(), GetParam().marked.end(), slot) !=
                            GetParam().marked.end();
        EXPECT_FALSE(store_.Has("_DeletePlayer" + std::to_string(slot)));
        EXPECT_EQ(store_.Has(record), !marked) << record;
        if (!marked) {
            EXPECT_EQ(store_.GetString(record), "record " + std::to_string(slot));
        }
    }
    EXPECT_EQ(store_.GetString("_ActivePlayer"), GetParam().activeAfter);
    // A deletion turns the scroll view on; without marks the step leaves it off.
    EXPECT_EQ(scroll->enabled(), !GetParam().marked.empty());
}

// Player 1 is active beforehand, so the marks {3} and {2, 3} are the ones that show a real switch.
// For {2, 3} the lower slot wins, and _ActivePlayer becomes _Player2 although that record has just
// been deleted.
INSTANTIATE_TEST_SUITE_P(Marks, SlotDeletionTest,
                         testing::Values(DeletionCase{{}, "_Player1"},
                                         DeletionCase{{3}, "_Player3"},
                                         DeletionCase{{2, 3}, "_Player2"},
                                         DeletionCase{{1, 3}, "_Player1"},
                                         DeletionCase{{1, 2, 3}, "_Player1"}));

// Activation follows the mark and not the record: slot 2 becomes active with nothing stored for it
// before or after.
TEST_F(InitZintraTest, AMarkWithoutItsRecordStillActivatesTheSlot) {
    store_.SetString("_ActivePlayer", "_Player1");
    store_.SetString("_DeletePlayer2", "");
    RunStartUp();
    EXPECT_FALSE(store_.Has("_DeletePlayer2"));
    EXPECT_FALSE(store_.Has("_Player2"));
    EXPECT_EQ(store_.GetString("_ActivePlayer"), "_Player2");
}

TEST_F(InitZintraTest, AMissingScrollViewIsSkippedQuietly) {
    store_.SetString("_Player2", "record");
    store_.SetString("_DeletePlayer2", "");
    RunStartUp();
    EXPECT_FALSE(store_.Has("_Player2"));
    EXPECT_EQ(store_.GetString("_ActivePlayer"), "_Player2");
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(InitZintraTest, AScrollViewDestroyedBeforeStartUpIsSkipped) {
    engine::GameObject* scrollObject = Engine().CreateObject("Scroll View");
    // A handle can tell that its object is gone, where a plain pointer would dangle after the
    // destruction. The frame that follows lets the destruction take effect before start-up.
    engine::Handle<engine::ScrollView> scroll = scrollObject->AddComponent<engine::ScrollView>();
    Engine().Destroy(scrollObject);
    Frames(1);
    store_.SetString("_DeletePlayer1", "");
    RunStartUp(scroll);
    EXPECT_EQ(store_.GetString("_ActivePlayer"), "_Player1");
}

}  // namespace
