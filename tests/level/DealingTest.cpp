/*
 * Activates levels built in memory and checks the lists and card faces that the activation leaves
 * behind. A table of cases drives the parameterized tests: Deal turns one row into an inactive
 * level, hands it its decks and then activates it. The tests compare the controller's lists with
 * the row, with the cards on the table and with one another. The plain tests after them build
 * their levels by hand, for set-up situations that the table does not cover.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "level/LevelFixture.h"

namespace leveltest {
namespace {

// A row must keep cards equal to pictures times the match size, and deckSize at least as large as
// pictures. Match3Sound, for example, has 9 cards at three copies each and so expects 3 pictures.
struct DealCase {
    const char* name;
    selectMainType mainType;
    selectGameType gameType;
    int cards;
    int deckSize;
    bool doubleDecker;
    int soundDeckSize;  // 0: no sound deck
    int pictures;       // expected entries of deckList
};

// Makes a failing parameter print as its case name. It has to stay in the namespace of DealCase,
// where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const DealCase& c) {
    return out << c.name;
}

using Main = selectMainType;
using Game = selectGameType;

// The list sizes after the creation step, for every match size and main type.
const DealCase kDealCases[] = {
    {"Match1Target", Main::TargetZintra, Game::Match1, 8, 8, false, 0, 8},
    {"Match1SoundWithLargerDecks", Main::SoundZintra, Game::Match1, 8, 10, false, 10, 8},
    {"Match2ClassicDeckOfTen", Main::ClassicZintra, Game::Match2, 12, 10, false, 0, 6},
    {"Match2TargetDoubleDeck", Main::TargetZintra, Game::Match2, 12, 6, true, 0, 6},
    {"Match2SoundDoubleDeckBuildsNoSounds", Main::SoundZintra, Game::Match2, 8, 4, true, 4, 4},
    {"Match2DiceMath", Main::DiceMath, Game::Match2, 6, 3, false, 0, 3},
    {"Match2FortyEight", Main::ClassicZintra, Game::Match2, 48, 30, false, 0, 24},
    {"Match3Classic", Main::ClassicZintra, Game::Match3, 12, 4, false, 0, 4},
    {"Match3Sound", Main::SoundZintra, Game::Match3, 9, 3, false, 3, 3},
    {"Match4Classic", Main::ClassicZintra, Game::Match4, 16, 5, false, 0, 4},
    {"Match4Target", Main::TargetZintra, Game::Match4, 8, 2, false, 0, 2},
};

class DealingTest : public LevelFixture, public testing::WithParamInterface<DealCase> {
protected:
    // Builds the level inactive, assigns the decks and activates last, because the activation is
    // what deals. A deck assigned after SetActive(true) would come too late for the lists.
    LevelManager* Deal(const DealCase& c) {
        LevelManager* manager = MakeLevel(c.mainType, c.gameType, c.cards, SpecialFor(c.mainType));
        manager->deck = MakePictureDeck("P", c.deckSize);
        // The second deck gets the same size as the first, so that child i exists in both.
        if (c.doubleDecker) {
            manager->doubleDecker = true;
            manager->doubleDeck = MakePictureDeck("D", c.deckSize);
        }
        if (c.soundDeckSize > 0) {
            manager->audioDeck = MakeSoundDeck("S", c.soundDeckSize);
        }
        manager->gameObject().SetActive(true);
        return manager;
    }

    // A level takes its pictures from the front of the deck. With a deck of ten and six pictures
    // needed, P0 to P5 are expected and P6 to P9 must stay out.
    static std::vector<std::string> FirstPictures(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(std::string("P").append(std::to_string(i)));
        }
        return names;
    }
    // Drops the one-letter prefix, so that P3, D3 and S3 all compare as "3". A longer prefix would
    // break the comparison, and an empty name would make substr throw.
    static std::string Index(const std::string& name) { return name.substr(1); }
};

TEST_P(DealingTest, ListsFollowTheMatchSize) {
    const DealCase& c = GetParam();
    // Relies on the enumerator values being the match sizes, so Match3 converts to 3 copies.
    const int k = static_cast<int>(c.gameType);
    LevelManager* manager = Deal(c);

    EXPECT_THAT(log_.errors, testing::IsEmpty());
    EXPECT_TRUE(manager->cardsAreValid);
    EXPECT_EQ(manager->maxOpenCards, k);
    // The order is left open because the deck is shuffled; the set of names is not.
    EXPECT_THAT(NamesOf(manager->deckList),
                testing::UnorderedElementsAreArray(FirstPictures(c.pictures)));

    // Every picture of deckList lies on the table exactly k times.
    ASSERT_EQ(manager->spriteList.size(), static_cast<std::size_t>(c.cards));
    std::map<std::string, int> copies;
    for (const auto& name : NamesOf(manager->spriteList)) {
        ++copies[name];
    }
    for (const auto& name : FirstPictures(c.pictures)) {
        // A picture that was never dealt is inserted here with count 0 and fails against k.
        EXPECT_EQ(copies[name], k) << name;
    }
    // Catches the opposite case: a name outside the expected pictures makes the map larger than
    // the row allows.
    EXPECT_EQ(copies.size(), static_cast<std::size_t>(c.pictures));
}

TEST_P(DealingTest, EachCardIsNamedAfterThePictureOnItsFace) {
    LevelManager* manager = Deal(GetParam());
    const GameObject* cards = CardsOf(*manager);
    ASSERT_EQ(cards->ChildCount(), GetParam().cards);
    for (int i = 0; i < cards->ChildCount(); ++i) {
        const GameObject* card = cards->GetChild(i);
        const auto* face = card->GetChild(1)->GetComponent<engine::Image>();
        // Has to be an assert, since the next line reads through the picture.
        ASSERT_NE(face->picture, nullptr) << card->name();
        EXPECT_EQ(card->name(), face->picture->name);
        // Compares the shared pointers, not the names: card i must show the very asset at position
        // i of spriteList.
        EXPECT_EQ(face->picture, manager->spriteList[static_cast<std::size_t>(i)]);
    }
}

// Child i of the double deck and of the sound deck belongs to child i of the
// deck; the shuffle keeps them together.
TEST_P(DealingTest, CompanionListsStayParallelToTheDeck) {
    const DealCase& c = GetParam();
    LevelManager* manager = Deal(c);
    // A double deck takes precedence over sounds. Match2SoundDoubleDeckBuildsNoSounds supplies
    // four sounds and still expects an empty audioList.
    const bool sounds = c.mainType == Main::SoundZintra && !c.doubleDecker;
    const auto expected = static_cast<std::size_t>(c.pictures);
    // The loops below run over the lists' own sizes, so without these two checks a list that was
    // wrongly empty would pass unnoticed.
    ASSERT_EQ(manager->doubleDeckList.size(), c.doubleDecker ? expected : 0);
    ASSERT_EQ(manager->audioList.size(), sounds ? expected : 0);
    for (std::size_t i = 0; i < manager->doubleDeckList.size(); ++i) {
        // If the shuffle puts P3 at position i, D3 has to be at position i as well.
        EXPECT_EQ(Index(manager->doubleDeckList[i]->name), Index(manager->deckList[i]->name));
    }
    for (std::size_t i = 0; i < manager->audioList.size(); ++i) {
        EXPECT_EQ(Index(manager->audioList[i]->name), Index(manager->deckList[i]->name));
    }
}

// The case name becomes the end of the test name, so it must be unique in the table and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, DealingTest, testing::ValuesIn(kDealCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LevelSetUpTest : public LevelFixture {};

TEST_F(LevelSetUpTest, ClassicLevelPutsAwayALeftOverTargetCard) {
    LevelManager* manager = MakeLevel(Main::ClassicZintra, Game::Match2, 8, Special::TargetCard);
    manager->deck = MakePictureDeck("P", 4);
    manager->gameObject().SetActive(true);
    EXPECT_TRUE(manager->cardsAreValid);
    // The card is switched off but not removed, so child 1 can still be looked up after the
    // activation.
    EXPECT_FALSE(manager->gameObject().GetChild(1)->activeSelf());
}

TEST_F(LevelSetUpTest, SoundLevelTurnsChildOneIntoItsSoundCard) {
    // Starts from a target card on purpose: MakeCard adds no audio player, so both the new name
    // and the player must come from the activation.
    LevelManager* manager = MakeLevel(Main::SoundZintra, Game::Match2, 8, Special::TargetCard);
    manager->deck = MakePictureDeck("P", 4);
    manager->audioDeck = MakeSoundDeck("S", 4);
    manager->gameObject().SetActive(true);
    const GameObject* soundCard = manager->gameObject().GetChild(1);
    EXPECT_EQ(soundCard->name(), "Sound Card");
    EXPECT_NE(soundCard->GetComponent<engine::AudioPlayer>(), nullptr);
    EXPECT_TRUE(manager->cardsAreValid);
}

// Only the children that the lists read need a picture.
TEST_F(LevelSetUpTest, DeckChildBeyondThePicturesNeededMayLackOne) {
    LevelManager* manager = MakeLevel(Main::ClassicZintra, Game::Match2, 8);
    GameObject* deck = MakePictureDeck("P", 6);
    // Eight cards at Match2 need four pictures, P0 to P3, so child 5 is outside the part that is
    // read.
    deck->GetChild(5)->GetComponent<engine::Image>()->picture = nullptr;
    manager->deck = deck;
    manager->gameObject().SetActive(true);
    EXPECT_TRUE(manager->cardsAreValid);
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace leveltest
