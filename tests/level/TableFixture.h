/*
 * Sets up a small scene with a canvas, an input blocker, a score text and an event system, then
 * builds and starts one level in it for the card tests. StartLevel fills in an inactive level and
 * switches it on, StartPlay runs the preview and asks for the target, and Tap sends touches
 * through the event system. The static helpers read the state back from the level's objects. Time
 * passes only when a test runs frames, so the waits in these helpers decide which state a test
 * begins from.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "challenge/ChallengeComponents.h"
#include "challenge/ChallengeManager.h"
#include "level/CardController.h"
#include "level/LevelComponents.h"
#include "level/LevelManager.h"
#include "level/LoadLayout.h"
#include "level/TargetCardController.h"
#include "platform/EngineComponents.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"

namespace tabletest {

using engine::GameObject;
using zintra::CardController;
using zintra::LevelManager;
using zintra::selectGameType;
using zintra::selectMainType;
using zintra::TargetCardController;

// Keeps each sound "playing" for its duration, as the silent device does, and
// remembers what was played.
class RecordingAudioDevice : public engine::SilentAudioDevice {
public:
    // A null sound is recorded as an empty string, so the list has one entry for each call. The
    // base class still makes the playback, which gives the sound its length.
    Playback Play(const engine::Sound& sound) override {
        played.push_back(sound ? sound->name : std::string());
        return SilentAudioDevice::Play(sound);
    }

    std::vector<std::string> played;
};

// One level of a challenge on the table, built from a shipped layout with its
// real cards, and played with real taps through the event system: the
// challenge controller runs it, "Canvas" holds the input blocker (drawn over
// the level) and "Panel Main/Panel Buttons".
class TableFixture : public testsupport::EngineFixture {
protected:
    // Tests name just the fields they change and leave the rest at these defaults. Designated
    // initialisers must follow the order of declaration, so reordering the fields breaks those
    // tests.
    struct Table {
        selectMainType mainType = selectMainType::ClassicZintra;
        selectGameType gameType = selectGameType::Match2;
        std::string layout = "Grid 2x4";
        bool easyTargetGame = false;
        bool doubleDecker = false;
    };

    TableFixture() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        engine::RegisterEngineComponents();
        zintra::RegisterLevelComponents();
        zintra::RegisterChallengeComponents();
        // The engine is given the address of a member of this fixture, so it has to be gone before
        // audio_ is destroyed.
        Engine().SetAudio(&audio_);
        levels_ = Engine().CreateObject("Levels");
        // Stays inactive until StartLevel has set the fields of the level and its challenge.
        levels_->SetActive(false);
        GameObject* canvas = Engine().CreateObject("Canvas");
        blocker_ = Engine().CreateObject("InputBlocker", canvas);
        // As large as the canvas and fully transparent: while active it lies over all the cards
        // without hiding them.
        blocker_->rect().size = engine::kCanvasSize;
        blocker_->AddComponent<engine::Image>()->color = {255, 255, 255, 0};
        blocker_->SetActive(false);
        panelButtons_ =
            Engine().CreateObject("Panel Buttons", Engine().CreateObject("Panel Main", canvas));
        panelButtons_->AddComponent<engine::Animation>();
        levelScore_ = Engine().CreateObject("Level Score", canvas)->AddComponent<engine::Text>();
        Engine().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        // The driver gets its frames from the fixture, so a tap also moves the clock on a little.
        driver_ = std::make_unique<engine::UiDriver>(Engine(), [this] { Frames(1); });
    }
    // The driver is built on the engine and goes first. Resetting the engine here, rather than
    // leaving it to the base class, ends it while audio_ still exists, because members are
    // destroyed after this body but before the base.
    ~TableFixture() override {
        driver_.reset();
        engine_.reset();
    }

    // The level as its challenge starts it, once its cards have their looks.
    LevelManager& StartLevel(const Table& table) {
        GameObject* level = Engine().CreateObject("Level", levels_);
        level->AddComponent<zintra::LoadLayout>()->cardsLayout =
            Engine().resources().Prototype("Layouts/" + table.layout);
        auto* manager = level->AddComponent<LevelManager>();
        manager->mainType = table.mainType;
        manager->gameType = table.gameType;
        manager->easyTargetGame = table.easyTargetGame;
        manager->doubleDecker = table.doubleDecker;
        // The deck is larger than a level needs: eight cards use 4 of the 24 pictures in Match2
        // and 8 in Match1.
        manager->deck = MakeDeck("Deck", "Pictures", kDeckSize);
        if (table.doubleDecker) {
            manager->doubleDeck = MakeDeck("Double Deck", "Shadows", kDeckSize);
        }
        if (table.mainType == selectMainType::SoundZintra) {
            manager->audioDeck = MakeSoundDeck(kDeckSize);
        }
        // Each call adds another level and another ChallengeManager under the same parent, so a
        // test starts one level.
        auto* challenge = levels_->AddComponent<zintra::ChallengeManager>();
        challenge->levelScore = levelScore_;
        // Comes last, after all fields are set; the frames that follow give the cards time to get
        // their looks.
        levels_->SetActive(true);
        Seconds(0.25);
        return *manager;
    }

    // What the clock does when the player starts: the preview turns every card
    // up and down again, then the target is asked to turn up.
    void StartPlay(LevelManager& level) {
        level.StartPlay();
        level.OpenOrCloseAll();
        // Leaves the cards time to finish turning up before they are closed again.
        Seconds(0.5);
        level.OpenOrCloseAll();
        level.AutoFlipTargetCard();
        // The target waits about 0.5 s after it is asked and is up by 0.9 s, so one second covers
        // the whole turn.
        Seconds(1);
    }

    LevelManager& StartPlayingLevel(const Table& table) {
        LevelManager& level = StartLevel(table);
        StartPlay(level);
        return level;
    }

    // A tap as a finger makes it, at the centre of the object.
    void Tap(const GameObject& object) {
        // The touch goes to a point and not to the object, so an active input blocker lying over a
        // card would get it instead.
        const engine::Vec2 centre = engine::CanvasBoundsOf(object).Centre();
        driver_->TouchAt(centre.x, centre.y);
    }
    // Taps the cards one after the other, each at rest.
    void TapAll(const std::vector<GameObject*>& cards) {
        for (GameObject* card : cards) {
            Tap(*card);
        }
    }

    // The playing cards, in layout order (each inside its card container).
    static std::vector<GameObject*> CardsOf(const LevelManager& level) {
        std::vector<GameObject*> cards;
        const GameObject* layout = level.gameObject().GetChild(0);
        for (int i = 0; i < layout->ChildCount(); ++i) {
            GameObject* slot = layout->GetChild(i);
            // A slot is either the card itself or a container with the card as its first child,
            // depending on the layout.
            cards.push_back(slot->GetComponent<CardController>() != nullptr ? slot
                                                                            : slot->GetChild(0));
        }
        return cards;
    }
    static std::map<std::string, std::vector<GameObject*>> CardsByName(const LevelManager& level) {
        std::map<std::string, std::vector<GameObject*>> byName;
        for (GameObject* card : CardsOf(level)) {
            byName[card->name()].push_back(card);
        }
        return byName;
    }
    // The cards showing the picture; the cards still in play showing others.
    static std::vector<GameObject*> CardsNamed(const LevelManager& level, const std::string& name) {
        // Matched cards are included, unlike in CardsNotNamed. A name that no card bears gives an
        // empty list, so check before indexing if the picture may be absent.
        return CardsByName(level)[name];
    }
    static std::vector<GameObject*> CardsNotNamed(const LevelManager& level,
                                                  const std::string& name) {
        std::vector<GameObject*> others;
        for (GameObject* card : CardsOf(level)) {
            if (card->name() != name && !IsMatched(*card)) {
                others.push_back(card);
            }
        }
        return others;
    }
    // The front of the deck list is the picture to find now. The list must not be empty, which it
    // is after the last hit.
    static std::string CurrentPicture(const LevelManager& level) {
        return level.deckList.front()->name;
    }

    // Meant for playing cards; the target card keeps its own isClosed in TargetCardController.
    static bool IsUp(const GameObject& card) {
        return !card.GetComponent<CardController>()->isClosed;
    }
    // A found card stays in the layout and is recognised by its button no longer being
    // interactable.
    static bool IsMatched(const GameObject& card) {
        return !card.GetComponent<engine::Button>()->interactable;
    }
    static bool IsAnimating(const GameObject& card) {
        return card.GetComponent<engine::Animation>()->IsPlaying();
    }
    static engine::Image& Body(const GameObject& card) {
        return *card.GetComponent<engine::Image>();
    }
    // Child 1 carries the face. The path is returned and not the name, because "Pictures/Picture
    // 3" and "Shadows/Picture 3" share a name and differ only by folder. A face without a picture
    // gives an empty string.
    static std::string FacePicture(const GameObject& card) {
        const auto& picture = card.GetChild(1)->GetComponent<engine::Image>()->picture;
        return picture ? picture->path : std::string();
    }
    static std::vector<std::string> NamesOf(const std::vector<engine::Picture>& pictures) {
        std::vector<std::string> names;
        for (const auto& picture : pictures) {
            names.push_back(picture->name);
        }
        return names;
    }

    // Call after StartLevel, which is what adds the manager.
    zintra::ChallengeManager& Challenge() { return *zintra::ChallengeManager::Instance(); }

    static constexpr int kDeckSize = 24;
    // Length of every test clip, and so the time to wait for one to run out.
    static constexpr float kSoundSeconds = 0.5f;

    RecordingAudioDevice audio_;
    GameObject* levels_ = nullptr;
    GameObject* blocker_ = nullptr;
    GameObject* panelButtons_ = nullptr;
    engine::Text* levelScore_ = nullptr;
    std::unique_ptr<engine::UiDriver> driver_;

private:
    // Picture i of every deck is named "Picture i"; the double deck's
    // pictures live elsewhere under the same names.
    GameObject* MakeDeck(const std::string& name, const std::string& folder, int size) {
        GameObject* deck = Engine().CreateObject(name);
        deck->SetActive(false);
        for (int i = 0; i < size; ++i) {
            const std::string picture = "Picture " + std::to_string(i);
            GameObject* child = Engine().CreateObject(picture, deck);
            // The folder goes into the path alone: picture 3 in "Shadows" has the path
            // "Shadows/Picture 3" but the name "Picture 3", the same as its partner in the main
            // deck.
            child->AddComponent<engine::Image>()->picture = std::make_shared<engine::PictureAsset>(
                engine::PictureAsset{folder + "/" + picture, picture, "", 4, 4});
        }
        return deck;
    }
    // Child i holds "Sound i", in the same order as the pictures of MakeDeck; a level relies on
    // the two decks matching by position and the tests on their matching by number.
    GameObject* MakeSoundDeck(int size) {
        GameObject* deck = Engine().CreateObject("Sound Deck");
        deck->SetActive(false);
        for (int i = 0; i < size; ++i) {
            const std::string sound = "Sound " + std::to_string(i);
            GameObject* child = Engine().CreateObject(sound, deck);
            child->AddComponent<engine::AudioPlayer>()->clip = std::make_shared<engine::SoundAsset>(
                engine::SoundAsset{"Voices/" + sound, sound, "", kSoundSeconds});
        }
        return deck;
    }
};

}  // namespace tabletest
