/*
 * Builds small levels, cards and decks in memory for the level tests. Decks and levels are created
 * inactive, so a test can finish wiring them before SetActive(true) sets the controller to work.
 * Children are found by index throughout, which makes the order of creation part of the contract.
 * The static helpers read names and cards back from a level for comparison.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "level/LevelComponents.h"
#include "level/LevelManager.h"
#include "platform/EngineComponents.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace leveltest {

using engine::GameObject;
using zintra::LevelManager;
using zintra::selectGameType;
using zintra::selectMainType;

// An engine over tests/fixtures/level, with the engine and level components
// known by name.
class LevelFixture : public testsupport::EngineFixture {
protected:
    LevelFixture() : EngineFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "level"}) {
        engine::RegisterEngineComponents();
        zintra::RegisterLevelComponents();
    }
    // Takes the engine down while the base members still exist, so whatever its objects do on
    // destruction can still use them.
    ~LevelFixture() override { engine_.reset(); }

    // Each call makes a new asset. Two pictures of the same name are therefore different pointers,
    // and tests can tell equal names from the same picture.
    static engine::Picture MakePicture(const std::string& name) {
        return std::make_shared<engine::PictureAsset>(
            engine::PictureAsset{"Sprites/Test/" + name, name, "", 4, 4});
    }
    static engine::Sound MakeSound(const std::string& name) {
        return std::make_shared<engine::SoundAsset>(
            engine::SoundAsset{"Sounds/Test/" + name, name, "", 0.5f});
    }

    // An inactive deck whose child i carries the picture or sound prefix + i.
    GameObject* MakePictureDeck(const std::string& prefix, int size) {
        // The deck is a holder of pictures and not part of the table, hence inactive. With prefix
        // "P" and size 3 its children are P0, P1 and P2, each named like its picture.
        GameObject* deck = MakeInactive(prefix + " Deck");
        for (int i = 0; i < size; ++i) {
            GameObject* child = Engine().CreateObject(prefix + std::to_string(i), deck);
            child->AddComponent<engine::Image>()->picture = MakePicture(prefix + std::to_string(i));
        }
        return deck;
    }
    GameObject* MakeSoundDeck(const std::string& prefix, int size) {
        GameObject* deck = MakeInactive(prefix + " Sounds");
        for (int i = 0; i < size; ++i) {
            GameObject* child = Engine().CreateObject(prefix + std::to_string(i), deck);
            // The sound sits on an audio player, the counterpart of the image in a picture deck,
            // at the same child index.
            child->AddComponent<engine::AudioPlayer>()->clip =
                MakeSound(prefix + std::to_string(i));
        }
        return deck;
    }

    // A card as layouts hold it: a body image, child 0 "Back", child 1 "Front".
    GameObject* MakeCard(const std::string& name, GameObject* parent) {
        GameObject* card = Engine().CreateObject(name, parent);
        card->AddComponent<engine::Image>();
        // "Back" has to be created before "Front", because the face is looked up as child 1.
        Engine().CreateObject("Back", card)->AddComponent<engine::Image>();
        GameObject* front = Engine().CreateObject("Front", card);
        front->AddComponent<engine::Image>();
        // The card starts face down.
        front->SetActive(false);
        return card;
    }

    // Says which card, if any, MakeLevel places at child 1. It is chosen apart from the main type,
    // so a test can build a mismatch on purpose.
    enum class Special { None, TargetCard, SoundCard };

    // An inactive level whose layout is already in place: child 0 "Cards" with
    // the given number of cards, and child 1 the special card when asked for.
    LevelManager* MakeLevel(selectMainType mainType, selectGameType gameType, int cards,
                            Special special = Special::None) {
        GameObject* level = MakeInactive("Level");
        // Created first so that it becomes child 0, where CardsOf looks for the cards.
        GameObject* layout = Engine().CreateObject("Cards", level);
        for (int i = 0; i < cards; ++i) {
            // These names are placeholders that count from 1; dealing replaces them with picture
            // names.
            MakeCard("Card " + std::to_string(i + 1), layout);
        }
        if (special != Special::None) {
            // Follows the layout and so becomes child 1. With None the level has no child 1 at
            // all.
            MakeCard(special == Special::TargetCard ? "Target Card" : "Sound Card", level);
        }
        // The level is still inactive, so adding the controller does not start it. The caller can
        // set decks and further fields on the returned pointer before activating.
        auto* manager = level->AddComponent<LevelManager>();
        manager->mainType = mainType;
        manager->gameType = gameType;
        return manager;
    }

    static Special SpecialFor(selectMainType mainType) {
        switch (mainType) {
            case selectMainType::TargetZintra:
                return Special::TargetCard;
            case selectMainType::SoundZintra:
                return Special::SoundCard;
            // Classic and dice levels play without a special card.
            default:
                return Special::None;
        }
    }

    // Valid for levels that keep their layout at child 0, as those from MakeLevel do.
    static GameObject* CardsOf(const LevelManager& manager) {
        return manager.gameObject().GetChild(0);
    }
    // The names come in child order, so comparing two results also compares the positions of the
    // cards.
    static std::vector<std::string> CardNames(const LevelManager& manager) {
        std::vector<std::string> names;
        const GameObject* cards = CardsOf(manager);
        for (int i = 0; i < cards->ChildCount(); ++i) {
            names.push_back(cards->GetChild(i)->name());
        }
        return names;
    }
    static std::vector<std::string> NamesOf(const std::vector<engine::Picture>& pictures) {
        std::vector<std::string> names;
        for (const auto& picture : pictures) {
            // A null picture keeps its place in the result, so positions and length still match
            // the list passed in.
            names.push_back(picture ? picture->name : "<none>");
        }
        return names;
    }

    // Switched off before the caller adds children or components, so none of them is ever active
    // in between.
    GameObject* MakeInactive(const std::string& name) {
        GameObject* object = Engine().CreateObject(name);
        object->SetActive(false);
        return object;
    }
};

}  // namespace leveltest
