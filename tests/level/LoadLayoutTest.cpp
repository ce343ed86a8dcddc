/*
 * Activates levels that carry a LoadLayout and checks the children this produces: the built layout
 * as child 0 and, if the layout has one, its special card lifted out to child 1. Most tests set up
 * a bare level through LevelWithLayout, activate it and compare child names in order. The last one
 * uses whole level templates, where a LevelManager must also find the dealt cards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelFixture.h"
#include "level/LoadLayout.h"

namespace leveltest {
namespace {

class LoadLayoutTest : public LevelFixture {
protected:
    // An inactive level that builds the named layout when it is activated.
    GameObject* LevelWithLayout(const std::string& layout) {
        // The level has to be inactive until cardsLayout is set, because activation is what builds
        // the layout.
        GameObject* level = MakeInactive("Level");
        auto* loader = level->AddComponent<zintra::LoadLayout>();
        loader->cardsLayout = Engine().resources().Prototype("Layouts/" + layout);
        return level;
    }
    static std::vector<std::string> ChildNames(const GameObject& object) {
        std::vector<std::string> names;
        for (int i = 0; i < object.ChildCount(); ++i) {
            names.push_back(object.GetChild(i)->name());
        }
        return names;
    }
};

TEST_F(LoadLayoutTest, LayoutWithoutSpecialCardLeavesOnlyCards) {
    GameObject* level = LevelWithLayout("Grid 2x4");
    level->SetActive(true);
    EXPECT_THAT(ChildNames(*level), testing::ElementsAre("Cards"));
    EXPECT_EQ(level->GetChild(0)->ChildCount(), 8);
}

TEST_F(LoadLayoutTest, TargetCardBecomesChildOne) {
    GameObject* level = LevelWithLayout("Grid 2x4 Target");
    level->SetActive(true);
    EXPECT_THAT(ChildNames(*level), testing::ElementsAre("Cards", "Target Card"));
    EXPECT_EQ(level->GetChild(0)->ChildCount(), 8);
    // Together with the count of 8 this shows the target card was moved and not copied.
    EXPECT_EQ(level->GetChild(0)->FindChild("Target Card"), nullptr);
}

TEST_F(LoadLayoutTest, SoundCardBecomesChildOne) {
    GameObject* level = LevelWithLayout("Grid 2x4 Sound");
    level->SetActive(true);
    EXPECT_THAT(ChildNames(*level), testing::ElementsAre("Cards", "Sound Card"));
    EXPECT_EQ(level->GetChild(0)->ChildCount(), 8);
}

TEST_F(LoadLayoutTest, TargetCardWinsOverSoundCard) {
    GameObject* level = LevelWithLayout("Grid 2x4 Both");
    level->SetActive(true);
    EXPECT_THAT(ChildNames(*level), testing::ElementsAre("Cards", "Target Card"));
    const GameObject* cards = level->GetChild(0);
    // Eight playing cards plus the sound card that was left behind; only the target card moved
    // out.
    EXPECT_EQ(cards->ChildCount(), 9);
    EXPECT_NE(cards->FindChild("Sound Card"), nullptr) << "stays among the cards";
}

// Child 0 is the layout even when the level already has children.
TEST_F(LoadLayoutTest, CardsAreTheFirstChild) {
    GameObject* level = LevelWithLayout("Grid 2x4 Target");
    // Added before activation, so it starts as child 0. The layout and the target card are then
    // put in front of it and push it to index 2.
    Engine().CreateObject("Decoration", level);
    level->SetActive(true);
    EXPECT_THAT(ChildNames(*level), testing::ElementsAre("Cards", "Target Card", "Decoration"));
}

TEST_F(LoadLayoutTest, UnsetLayoutIsLoggedAndBuildsNothing) {
    GameObject* level = MakeInactive("Bare Level");
    level->AddComponent<zintra::LoadLayout>();
    level->SetActive(true);
    // The message carries the level's name, so the object is called "Bare Level" here and not
    // "Level".
    EXPECT_TRUE(log_.HasError("LoadLayout Error: no cardsLayout set on level Bare Level"));
    EXPECT_EQ(level->ChildCount(), 0);
}

// A level as data has it: the layout is built and dealt whichever of the two
// components the template lists first.
TEST_F(LoadLayoutTest, ControllerFindsTheCardsWhateverTheComponentOrder) {
    // The second template is the one that lists the manager before the layout builder. Each level
    // is destroyed and a frame is run before the next is made, and the error check after the loop
    // covers both.
    for (const char* name : {"Level Target", "Level Manager First"}) {
        GameObject* level = Engine().Instantiate(name);
        ASSERT_NE(level, nullptr);
        level->SetActive(true);
        auto* manager = level->GetComponent<LevelManager>();
        EXPECT_TRUE(manager->cardsAreValid) << name;
        EXPECT_THAT(ChildNames(*level), testing::ElementsAre("Cards", "Target Card")) << name;
        // Eight sprites, one for each card of a 2x4 grid; the target card is not counted.
        EXPECT_EQ(manager->spriteList.size(), 8u) << name;
        Engine().Destroy(level);
        Frames(1);
    }
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace leveltest
