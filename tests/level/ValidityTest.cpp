/*
 * Checks that a level with a faulty setup refuses to become playable and says why in the error
 * log. A table row describes the level, Build turns it into a LevelManager with its decks
 * attached, and activating the level's object starts the validation. The parameterised test then
 * expects one exact error line, empty lists and cards that keep their names. Two further tests
 * cover what the table can't express: a level with no children at all, and the list builders
 * called directly without activation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelFixture.h"

namespace leveltest {
namespace {

// Minus one rather than zero, because zero is a usable child index for the two hole fields.
constexpr int kUnset = -1;

// Case fills the first four members by position and the rest by name, so a new member belongs
// after cards, with a default that leaves existing rows unchanged.
struct InvalidCase {
    const char* name;
    selectMainType mainType;
    selectGameType gameType;
    int cards;
    // Left unset, Build never touches manager->deck; a size of 0 would instead attach a deck
    // without children.
    int deckSize = kUnset;
    int doubleDeckSize = kUnset;  // asked for only when not unset
    int soundDeckSize = kUnset;
    bool doubleDecker = false;
    bool withSpecialCard = true;
    // Zero-based, so 2 means the third child, which the expected error calls P2. It has to be
    // smaller than deckSize, since Build uses the child without testing it.
    int deckHole = kUnset;   // a deck child without its picture
    int soundHole = kUnset;  // a sound-deck child without its sound
    // The complete text of the line, compared for equality and not as a substring.
    const char* error = "";
};

// GoogleTest prints a parameter through this operator when a test fails; the case name is easier
// to read there than a dump of the struct.
std::ostream& operator<<(std::ostream& out, const InvalidCase& c) {
    return out << c.name;
}

using Main = selectMainType;
using Game = selectGameType;

// Covers rows whose fault lies in the plain numbers. With 12 cards in threes a level needs 4
// pictures, so a deck of 3 is too small; 10 cards leave a remainder of 2 when split in fours,
// however large the deck.
InvalidCase Case(const char* name, Main mainType, Game gameType, int cards, int deckSize,
                 const char* error) {
    InvalidCase c{name, mainType, gameType, cards};
    c.deckSize = deckSize;
    c.error = error;
    return c;
}

// Takes the case by value, lets the change edit that copy and returns it, so a row needing extra
// fields is still one expression inside the const array.
template <class Change>
InvalidCase With(InvalidCase c, Change change) {
    change(c);
    return c;
}

// Each case leaves the level unplayable with exactly one error line.
const InvalidCase kInvalidCases[] = {
    Case("Match3DeckTooSmall", Main::ClassicZintra, Game::Match3, 12, 3,
         "Total Cards NOT VALID for ClassicZintra Match3"),
    Case("Match4CardsNotAMultiple", Main::ClassicZintra, Game::Match4, 10, 40,
         "Total Cards NOT VALID for ClassicZintra Match4"),
    Case("Match2OddCards", Main::TargetZintra, Game::Match2, 7, 10,
         "Total Cards NOT VALID for TargetZintra Match2"),
    Case("Match1Classic", Main::ClassicZintra, Game::Match1, 8, 8,
         "Match 1 Error -> Only Valid with TargetZintra"),
    Case("Match1DiceMath", Main::DiceMath, Game::Match1, 8, 8,
         "Match 1 Error -> Only Valid with TargetZintra"),
    With(Case("Match1DeckTooSmall", Main::SoundZintra, Game::Match1, 8, 6,
              "6 Deck Cards -> NOT VALID for SoundZintra Match1 -> You need 8 Cards in the "
              "Deck!"),
         [](InvalidCase& c) { c.soundDeckSize = 8; }),
    Case("MatchSizeFive", Main::ClassicZintra, static_cast<Game>(5), 10, 10,
         "gameType Error: gameType not implemented yet..."),
    Case("MatchSizeZero", Main::TargetZintra, static_cast<Game>(0), 8, 8,
         "gameType Error: gameType not implemented yet..."),
    Case("DeckUnset", Main::ClassicZintra, Game::Match2, 8, kUnset,
         "Deck Error: no Deck set for level Level (ClassicZintra Match2)"),
    With(Case("DeckChildWithoutPicture", Main::ClassicZintra, Game::Match2, 8, 6,
              "Deck Error: child 2 (P2) of P Deck has no picture"),
         [](InvalidCase& c) { c.deckHole = 2; }),
    With(Case("DoubleDeckUnset", Main::TargetZintra, Game::Match2, 8, 4,
              "Double Deck Error: no Double Deck set for level Level (TargetZintra Match2)"),
         [](InvalidCase& c) { c.doubleDecker = true; }),
    With(Case("DoubleDeckTooSmall", Main::TargetZintra, Game::Match2, 8, 4,
              "3 Double Deck Cards -> NOT VALID for TargetZintra Match2 -> You need 4 Cards in "
              "the Double Deck!"),
         [](InvalidCase& c) {
             // The flag asks for a double deck and the size supplies one. Eight cards in pairs
             // need 4, so 3 is one short, while the ordinary deck of 4 is sufficient.
             c.doubleDecker = true;
             c.doubleDeckSize = 3;
         }),
    Case("SoundDeckUnset", Main::SoundZintra, Game::Match2, 8, 4,
         "Sound Deck Error: no Sound Deck set for level Level (SoundZintra Match2)"),
    With(Case("SoundDeckTooSmall", Main::SoundZintra, Game::Match1, 8, 8,
              "7 Sound Deck Cards -> NOT VALID for SoundZintra Match1 -> You need 8 Cards in the "
              "Sound Deck!"),
         [](InvalidCase& c) { c.soundDeckSize = 7; }),
    With(Case("SoundDeckChildWithoutSound", Main::SoundZintra, Game::Match2, 8, 4,
              "Sound Deck Error: child 1 (S1) of S Sounds has no sound"),
         [](InvalidCase& c) {
             // Four sounds are enough for 8 cards in pairs, which leaves the missing clip at index
             // 1 as the one fault.
             c.soundDeckSize = 4;
             c.soundHole = 1;
         }),
    With(Case("TargetLevelWithoutTargetCard", Main::TargetZintra, Game::Match2, 8, 4,
              "No TargetCard Detected..."),
         [](InvalidCase& c) { c.withSpecialCard = false; }),
    With(Case("SoundLevelWithoutSoundCard", Main::SoundZintra, Game::Match2, 8, 4,
              "No SoundCard Detected..."),
         [](InvalidCase& c) {
             c.withSpecialCard = false;
             // Without this sound deck the level would have a second fault, and the single
             // expected line could no longer be tied to the missing card.
             c.soundDeckSize = 4;
         }),
};

// LevelFixture already brings the GoogleTest base class, so the parameter is mixed in through
// WithParamInterface instead of TestWithParam.
class ValidityTest : public LevelFixture, public testing::WithParamInterface<InvalidCase> {
protected:
    // Sets everything up before the caller activates the level, because validation reads these
    // fields at that moment.
    LevelManager* Build(const InvalidCase& c) {
        const Special special = c.withSpecialCard ? SpecialFor(c.mainType) : Special::None;
        LevelManager* manager = MakeLevel(c.mainType, c.gameType, c.cards, special);
        if (c.deckSize != kUnset) {
            GameObject* deck = MakePictureDeck("P", c.deckSize);
            if (c.deckHole != kUnset) {
                // The child stays in the deck and just loses its picture, so the count is still
                // right: 6 children where 8 cards in pairs need 4. The error can then come from
                // the hole alone.
                deck->GetChild(c.deckHole)->GetComponent<engine::Image>()->picture = nullptr;
            }
            manager->deck = deck;
        }
        // Set independently of the size below, so that a row can ask for a double deck and supply
        // none.
        manager->doubleDecker = c.doubleDecker;
        if (c.doubleDeckSize != kUnset) {
            manager->doubleDeck = MakePictureDeck("D", c.doubleDeckSize);
        }
        if (c.soundDeckSize != kUnset) {
            GameObject* sounds = MakeSoundDeck("S", c.soundDeckSize);
            if (c.soundHole != kUnset) {
                sounds->GetChild(c.soundHole)->GetComponent<engine::AudioPlayer>()->clip = nullptr;
            }
            manager->audioDeck = sounds;
        }
        return manager;
    }
};

TEST_P(ValidityTest, LevelIsLeftUnplayableWithOneErrorLine) {
    LevelManager* manager = Build(GetParam());
    // Taken before activation, since afterwards there would be no untouched state to compare with.
    const std::vector<std::string> namesBefore = CardNames(*manager);
    manager->gameObject().SetActive(true);

    // ElementsAre also fixes the number of lines, so a follow-up error from a later check fails
    // the test.
    EXPECT_THAT(log_.errors, testing::ElementsAre(GetParam().error));
    EXPECT_FALSE(manager->cardsAreValid);
    EXPECT_EQ(manager->maxOpenCards, 0);
    EXPECT_THAT(manager->deckList, testing::IsEmpty());
    EXPECT_THAT(manager->spriteList, testing::IsEmpty());
    EXPECT_THAT(manager->doubleDeckList, testing::IsEmpty());
    EXPECT_THAT(manager->audioList, testing::IsEmpty());
    EXPECT_EQ(CardNames(*manager), namesBefore) << "nothing is dealt";
}

// The generator turns the row's name into the test's name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Levels, ValidityTest, testing::ValuesIn(kInvalidCases),
                         [](const auto& info) { return std::string(info.param.name); });

class MissingLayoutTest : public LevelFixture {};

TEST_F(MissingLayoutTest, LevelWithoutChildrenIsInvalidAndCountsNoCards) {
    // The object gets no card children, and stays inactive until the manager has its type and
    // deck.
    GameObject* level = MakeInactive("Bare");
    auto* manager = level->AddComponent<LevelManager>();
    manager->mainType = selectMainType::SoundZintra;
    manager->deck = MakePictureDeck("P", 4);
    level->SetActive(true);
    // Both problems are reported, the special card first. The exact list also rules out a sound
    // deck error, although audioDeck was never set.
    EXPECT_THAT(log_.errors, testing::ElementsAre("No SoundCard Detected...",
                                                  "Cards Error: level Bare has no card layout"));
    EXPECT_FALSE(manager->cardsAreValid);
}

// The list builders stand on their own too: an unknown match size builds
// nothing and says so.
TEST_F(MissingLayoutTest, BuildersRefuseAnUnknownMatchSize) {
    // This level is never activated, so the builders have to reject the match size themselves and
    // can't lean on an earlier validation.
    LevelManager* manager =
        MakeLevel(selectMainType::ClassicZintra, static_cast<selectGameType>(7), 8);
    manager->deck = MakePictureDeck("P", 8);
    manager->CreateDeckList();
    manager->CreateSpriteList();
    EXPECT_THAT(manager->deckList, testing::IsEmpty());
    EXPECT_THAT(manager->spriteList, testing::IsEmpty());
    // One line from each of the two builders; the deck of 8 pictures is present, so a missing deck
    // can't be the reason.
    EXPECT_EQ(log_.errors.size(), 2u);
    EXPECT_TRUE(log_.HasError("gameType Error: gameType not implemented yet..."));
}

}  // namespace
}  // namespace leveltest
