/*
 * Loads a challenge by name and checks what loading leaves behind: the child levels, the log lines
 * and the static Welkap fields. The tests reach a level by its index under the returned root, so
 * they depend on the order of entries in the challenge data. No level is activated here, so a
 * layout is judged by the object LoadLayout refers to and not by built cards. The static fields
 * outlive a test, which is why the fixture sets them before each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Welkap.h"
#include "level/LevelFixture.h"
#include "level/LoadLayout.h"

namespace leveltest {
namespace {

using zintra::Welkap;

class LevelLoaderTest : public LevelFixture {
protected:
    // Plants stale values: a loader that appended to the list without clearing it would leave
    // "left" and "over" in front and fail the exact ElementsAre checks.
    LevelLoaderTest() {
        Welkap::cardType = {"left", "over"};
        Welkap::secondStarScore = 0;
    }
    ~LevelLoaderTest() override { Welkap::cardType.clear(); }

    // EXPECT_NE is used because ASSERT_NE needs a function that returns void. A failed load is
    // therefore recorded here, and the null still reaches the caller.
    GameObject* Load(const std::string& challenge) {
        GameObject* root = Engine().Instantiate(challenge);
        EXPECT_NE(root, nullptr);
        return root;
    }
    static std::vector<std::string> ChildNames(const GameObject& object) {
        std::vector<std::string> names;
        for (int i = 0; i < object.ChildCount(); ++i) {
            names.push_back(object.GetChild(i)->name());
        }
        return names;
    }
    // Nothing is checked on the way: level must be below ChildCount(), and that child must carry a
    // LevelManager.
    static LevelManager& Manager(const GameObject& root, int level) {
        return *root.GetChild(level)->GetComponent<LevelManager>();
    }
};

TEST_F(LevelLoaderTest, CreatesOneInactiveLevelPerEntryUnderItsOwnName) {
    GameObject* root = Load("Five Levels");
    EXPECT_TRUE(log_.HasDebug("Total Levels: 5"));
    EXPECT_THAT(ChildNames(*root),
                testing::ElementsAre("Level Classic", "Level Target", "Level Sound", "Level Match4",
                                     "Level Manager First"));
    for (int i = 0; i < root->ChildCount(); ++i) {
        EXPECT_FALSE(root->GetChild(i)->activeSelf());
        EXPECT_EQ(root->GetChild(i)->ChildCount(), 0) << "no layout before activation";
    }
    // The constructor set this to 0, so 120 can only have been written during the load.
    EXPECT_EQ(Welkap::secondStarScore, 120);
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

// Three styles serve five levels: levels 0 to 2 each take one and log it, while levels 3 and 4 add
// nothing to the list.
TEST_F(LevelLoaderTest, CardTypesCoverOnlyTheLevelsWithAnEntry) {
    Load("Five Levels");
    EXPECT_THAT(Welkap::cardType, testing::ElementsAre("Heart", "Flat", "CustomLayoutUlvara"));
    EXPECT_TRUE(log_.HasDebug("Level Classic --- Heart"));
    EXPECT_TRUE(log_.HasDebug("Level Target --- Flat"));
    EXPECT_TRUE(log_.HasDebug("Level Sound --- CustomLayoutUlvara"));
    EXPECT_FALSE(log_.HasDebug("Level Match4 ---"));
}

// Every list is read from the front; a level without an entry, or with an
// unset one, keeps its template's value.
TEST_F(LevelLoaderTest, ShorterListsLeaveTheTemplateValues) {
    GameObject* root = Load("Five Levels");
    EXPECT_EQ(Manager(*root, 0).previewTime, 1);
    EXPECT_EQ(Manager(*root, 3).previewTime, 4);
    EXPECT_EQ(Manager(*root, 4).previewTime, 3) << "template value";
    EXPECT_FLOAT_EQ(Manager(*root, 0).levelTime, 10.5f);
    EXPECT_FLOAT_EQ(Manager(*root, 3).levelTime, 45.0f) << "template value";
    EXPECT_FALSE(Manager(*root, 0).easyTargetGame);
    EXPECT_TRUE(Manager(*root, 1).easyTargetGame);

    // An unset deck entry is skipped: level 0 keeps its template's deck.
    const engine::Handle<GameObject> fruits(Engine().resources().Prototype("Decks/Fruits"));
    EXPECT_TRUE(Manager(*root, 0).deck == fruits);
    EXPECT_TRUE(Manager(*root, 1).deck == fruits);
    const engine::Handle<GameObject> sounds(Engine().resources().Prototype("SoundDecks/Fruits"));
    EXPECT_TRUE(Manager(*root, 2).audioDeck == sounds);

    const auto* layout0 = root->GetChild(0)->GetComponent<zintra::LoadLayout>();
    const auto* layout1 = root->GetChild(1)->GetComponent<zintra::LoadLayout>();
    EXPECT_EQ(layout0->cardsLayout->name(), "Grid 2x4 Target");
    EXPECT_EQ(layout1->cardsLayout->name(), "Grid 2x4 Target") << "template value";
}

// Each level fails a different half of the condition: level 0 has its flag set to false, level 1
// lacks a deck. In both cases the flag and the deck stay unset together.
TEST_F(LevelLoaderTest, DoubleDeckNeedsBothEntries) {
    GameObject* root = Load("Double Decker");
    EXPECT_FALSE(Manager(*root, 0).doubleDecker) << "doubleDecker[0] is false";
    EXPECT_FALSE(Manager(*root, 0).doubleDeck);
    EXPECT_FALSE(Manager(*root, 1).doubleDecker) << "doubleDeck has no entry 1";
    EXPECT_FALSE(Manager(*root, 1).doubleDeck);
}

// The planted card types must be gone even though no level was created, so clearing cannot depend
// on having entries.
TEST_F(LevelLoaderTest, EmptyLevelListStillCountsOneLevel) {
    GameObject* root = Load("Empty");
    EXPECT_TRUE(log_.HasDebug("Total Levels: 1"));
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_THAT(Welkap::cardType, testing::IsEmpty());
    EXPECT_EQ(Welkap::secondStarScore, 49);
}

// An entry that names no template, or none at all, creates no level and takes
// no card type, so the styles stay aligned with the levels that exist.
TEST_F(LevelLoaderTest, EntriesWithoutATemplateAreLoggedAndSkipped) {
    GameObject* root = Load("Unknown Level");
    EXPECT_TRUE(log_.HasError("Template No Such Level not found"));
    EXPECT_TRUE(log_.HasError("LevelLoader Error: levelList entry 1 is not set"));
    EXPECT_THAT(ChildNames(*root), testing::ElementsAre("Level Classic"));
    EXPECT_THAT(Welkap::cardType, testing::ElementsAre("Circle"));
}

}  // namespace
}  // namespace leveltest
