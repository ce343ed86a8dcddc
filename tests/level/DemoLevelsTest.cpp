#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/Welkap.h"
#include "level/CardController.h"
#include "level/CardFace.h"
#include "level/LevelComponents.h"
#include "level/LevelManager.h"
#include "level/MorphCards.h"
#include "level/ShippedAssetsFixture.h"
#include "level/TargetCardController.h"
#include "platform/EngineComponents.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using engine::GameObject;
using zintra::LevelManager;

// The shipped demo challenges.
class DemoLevelsTest : public leveltest::ShippedAssetsFixture {
protected:
    // The card types are static and outlive the fixture; left in place, they would leak into the
    // next test of the same process.
    ~DemoLevelsTest() override { zintra::Welkap::cardType.clear(); }
};

// A card of the layout as the card template builds it, dealt: its face, child
// 1, shows the picture it is named after.
void ExpectDealtPlayingCard(const GameObject& card) {
    SCOPED_TRACE(card.name());
    EXPECT_NE(card.GetComponent<zintra::CardController>(), nullptr);
    EXPECT_NE(card.GetComponent<zintra::MorphCards>(), nullptr);
    EXPECT_NE(card.GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(card.GetComponent<engine::Animation>(), nullptr);
    // A failed assert leaves this helper but not the caller, so the remaining cards are still
    // checked. It also protects the two child lookups that follow.
    ASSERT_EQ(card.ChildCount(), 2);
    EXPECT_EQ(card.GetChild(0)->name(), "Back");
    EXPECT_EQ(card.GetChild(1)->name(), "Front");
    const engine::Image* face = zintra::FaceImageOf(card);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->picture, nullptr);
    EXPECT_EQ(face->picture->name, card.name());
}

// The lists and cards of a dealt level, as the list-size table gives them.
void ExpectDealtAsTheTableSays(const GameObject& level, const LevelManager& manager) {
    const int k = static_cast<int>(manager.gameType);
    const GameObject* cards = level.GetChild(0);
    const auto total = static_cast<std::size_t>(cards->ChildCount());
    // Each picture covers k cards, so 12 cards at Match3 need 4 pictures, while at Match1 every
    // card has its own.
    const std::size_t pictures = k == 1 ? total : total / static_cast<std::size_t>(k);
    EXPECT_EQ(manager.maxOpenCards, k);
    EXPECT_EQ(manager.deckList.size(), pictures);
    EXPECT_EQ(manager.spriteList.size(), total);
    EXPECT_EQ(manager.doubleDeckList.size(), manager.doubleDecker ? pictures : 0);
    // A sound level with a double deck builds no sound list.
    const bool sounds =
        manager.mainType == zintra::selectMainType::SoundZintra && !manager.doubleDecker;
    EXPECT_EQ(manager.audioList.size(), sounds ? pictures : 0);

    std::map<std::string, int> copies;
    for (int i = 0; i < cards->ChildCount(); ++i) {
        // Counting card names amounts to counting pictures, because the helper on the next line
        // ties each card's name to the picture on its face.
        ++copies[cards->GetChild(i)->name()];
        ExpectDealtPlayingCard(*cards->GetChild(i));
    }
    if (manager.mainType == zintra::selectMainType::TargetZintra ||
        manager.mainType == zintra::selectMainType::SoundZintra) {
        // For these two main types child 1 of the level is the special card, beside the layout at
        // child 0.
        EXPECT_NE(level.GetChild(1)->GetComponent<zintra::TargetCardController>(), nullptr);
    }
    EXPECT_EQ(copies.size(), pictures);
    for (const auto& [name, count] : copies) {
        EXPECT_EQ(count, k) << name;
    }
}

// Every shipped challenge template, by name.
std::vector<std::string> ShippedChallenges() {
    std::vector<std::string> names;
    const auto folder = std::filesystem::path(ZINTRA_BUILT_ASSETS) / "templates" / "Challenges";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The file name without its extension is the template name that Instantiate takes.
        names.push_back(entry.path().stem().string());
    }
    // The order of a directory iteration is unspecified; sorting makes the test visit the
    // challenges in the same order everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

// Every level of every demo challenge deals as the list-size table says, one
// level at a time as the challenge plays them, and together the demos show
// every judged main type, match size and card style (the dice mode is never
// judged, so no shipped level asks for it).
TEST_F(DemoLevelsTest, EveryLevelDealsItsTable) {
    std::set<zintra::selectMainType> mainTypes;
    std::set<zintra::selectGameType> gameTypes;
    std::set<std::string> styles;
    for (const std::string& name : ShippedChallenges()) {
        SCOPED_TRACE(name);
        GameObject* challenge = Engine().Instantiate(name);
        ASSERT_NE(challenge, nullptr);
        ASSERT_GT(challenge->ChildCount(), 0);
        styles.insert(zintra::Welkap::cardType.begin(), zintra::Welkap::cardType.end());
        while (challenge->ChildCount() > 0) {
            GameObject* level = challenge->GetChild(0);
            SCOPED_TRACE(level->name());
            level->SetActive(true);
            auto* manager = level->GetComponent<LevelManager>();
            ASSERT_NE(manager, nullptr);
            ASSERT_TRUE(manager->cardsAreValid);
            mainTypes.insert(manager->mainType);
            gameTypes.insert(manager->gameType);
            ExpectDealtAsTheTableSays(*level, *manager);
            Engine().Destroy(level);
            Frames(1);
        }
        Engine().Destroy(challenge);
        Frames(1);
    }
    EXPECT_THAT(log_.errors, testing::IsEmpty());
    EXPECT_EQ(mainTypes,
              (std::set{zintra::selectMainType::ClassicZintra, zintra::selectMainType::TargetZintra,
                        zintra::selectMainType::SoundZintra}));
    EXPECT_EQ(gameTypes.size(), 4u) << "Match1 to Match4";
    EXPECT_EQ(styles.size(), 19u) << "every card style";
}

// The dice practice: the target shows a die face, the cards the numbers, and
// the two stand for each other under one name.
TEST_F(DemoLevelsTest, TheDicePracticeSetsDiceAgainstNumbers) {
    GameObject* challenge = Engine().Instantiate("DICE_01");
    ASSERT_NE(challenge, nullptr);
    ASSERT_EQ(challenge->ChildCount(), 1);
    GameObject* level = challenge->GetChild(0);
    level->SetActive(true);
    const auto* manager = level->GetComponent<LevelManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->cardsAreValid);
    EXPECT_EQ(manager->mainType, zintra::selectMainType::TargetZintra);
    ASSERT_TRUE(manager->doubleDecker);
    ASSERT_EQ(manager->doubleDeckList.size(), manager->deckList.size());
    std::set<std::string> numbers;
    for (std::size_t i = 0; i < manager->deckList.size(); ++i) {
        const engine::Picture& number = manager->deckList[i];
        const engine::Picture& die = manager->doubleDeckList[i];
        EXPECT_EQ(number->path, "Sprites/Cards/DiceNumbers/" + number->name);
        EXPECT_EQ(die->path, "Sprites/Cards/DiceFaces/" + number->name);
        numbers.insert(number->name);
    }
    EXPECT_EQ(numbers, (std::set<std::string>{"Number1", "Number2", "Number3", "Number4", "Number5",
                                              "Number6"}));
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

}  // namespace
