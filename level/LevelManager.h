#pragma once

#include <string>
#include <vector>

#include "level/LevelEvents.h"
#include "level/LevelTypes.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// The controller of one level: validates the level's decks against its card
// layout, builds the picture lists, shuffles them and deals the pictures to
// the cards; then collects the turned cards into attempts, judges them, turns
// them back and counts hits and misses until every picture is matched. One
// controller is live at a time; the rest of level play reaches it through
// Instance().
//
// The level object's child 0 is the card layout "Cards" (one card per direct
// child); child 1, when present, is the target card or sound card.
class LevelManager : public engine::Component {
public:
    using selectMainType = zintra::selectMainType;
    using selectGameType = zintra::selectGameType;

    // The live controller, or null once it has been destroyed.
    static LevelManager* Instance() { return instance.Get(); }

    // Always present, so a level without listeners simply raises nothing.
    AutoFlipTargetCard_Event FlipTargetCard;

    // Configuration: set in the level template, overwritten by the challenge.
    selectMainType mainType = selectMainType::TargetZintra;
    selectGameType gameType = selectGameType::Match2;
    int previewTime = 0;
    float levelTime = 60;
    engine::Handle<engine::GameObject> deck;
    engine::Handle<engine::GameObject> audioDeck;
    bool doubleDecker = false;
    engine::Handle<engine::GameObject> doubleDeck;
    bool easyTargetGame = false;
    // The face style of every card of the level.
    CardType cardType = CardType::Flat;

    // Play state.
    engine::Handle<engine::GameObject> target;
    int openCards = 0;
    int maxOpenCards = 0;
    int hits = 0;
    int missed = 0;
    bool cardsAreValid = false;
    bool levelStarted = false;
    // The preview has turned the cards face-down: play proper has begun.
    bool previewEnded = false;
    bool match = false;
    // The picture of each card, in dealing order.
    std::vector<engine::Picture> spriteList;
    // The pictures still to be matched; entry 0 is the current target.
    std::vector<engine::Picture> deckList;
    // Parallel to deckList: the target's alternative picture.
    std::vector<engine::Picture> doubleDeckList;
    // Parallel to deckList: the sound of each picture.
    std::vector<engine::Sound> audioList;
    bool firstSound = false;
    bool refreshTarget = false;

    // Sets cardsAreValid: whether the layout, the decks and the match size fit
    // together. Every reason against is logged as an error.
    void CheckValidCards();
    void CreateDeckList();
    void CreateSpriteList();
    void CreateDoubleDeckList();
    void CreateAudioDeckList();
    void ShuffleList(std::vector<engine::Picture>& deckOrSpriteList);
    void ShuffleLists(std::vector<engine::Picture>& deckList,
                      std::vector<engine::Picture>& doubleDeckList);
    void ShuffleListAudio(std::vector<engine::Picture>& deckList,
                          std::vector<engine::Sound>& audioDeckList);
    // Shows spriteList[i] on the face of card i and names the card after it.
    void DealCards();

    // A card has turned up: it joins the attempt, which is judged once full.
    void ListenerOpenCard(engine::GameObject* go);
    // Judges a complete attempt and starts closing it.
    void MatchCards();
    // Closes the judged attempt: turns the cards back or marks them matched,
    // counts the hit or miss, moves the target on and ends a finished level.
    engine::Sequence CloseAllCards();
    // Turns one card of the attempt back; after a hit in its matched look.
    void CloseCard(engine::GameObject* card);
    void OpenOrCloseAll();
    // Turns every card over: face-up for the preview, face-down after it.
    engine::Sequence OpenCloseAll();
    // Asks the sound card to play; run as the delayed call "PlaySound".
    void PlaySound();
    // Asks the target card to turn up.
    void AutoFlipTargetCard();
    void ListenerTargetCardOpened(engine::GameObject* go);
    // Stores the card in the attempt slot of the current openCards count.
    void FillCards(engine::GameObject* go);

    // The clock's steps; the level clock calls them, and only this controller
    // changes its time fields.
    // The preview starts: the level runs from now until its last hit.
    void StartPlay();
    void CountPreviewSecond();
    // The seconds of a preview cut short are added to the playing time; the
    // cards may move from now on.
    void EndPreview();
    void CountLevelSecond();

    // The target card or sound card: the first child of the level's child 1
    // once the card sits in its card container, child 1 itself before.
    engine::GameObject* SpecialCard() const;

    static void Describe(engine::TypeDescription<LevelManager>& d) {
        d.Field("mainType", &LevelManager::mainType)
            .Field("gameType", &LevelManager::gameType)
            .Field("previewTime", &LevelManager::previewTime)
            .Field("levelTime", &LevelManager::levelTime)
            .Field("deck", &LevelManager::deck)
            .Field("audioDeck", &LevelManager::audioDeck)
            .Field("doubleDecker", &LevelManager::doubleDecker)
            .Field("doubleDeck", &LevelManager::doubleDeck)
            .Field("easyTargetGame", &LevelManager::easyTargetGame)
            .Field("cardType", &LevelManager::cardType)
            .Operation("ListenerOpenCard", &LevelManager::ListenerOpenCard)
            .Operation("MatchCards", &LevelManager::MatchCards)
            .Operation("CloseAllCards", &LevelManager::CloseAllCards)
            .Operation("CloseCard", &LevelManager::CloseCard)
            .Operation("OpenOrCloseAll", &LevelManager::OpenOrCloseAll)
            .Operation("OpenCloseAll", &LevelManager::OpenCloseAll)
            .Operation("PlaySound", &LevelManager::PlaySound)
            .Operation("AutoFlipTargetCard", &LevelManager::AutoFlipTargetCard)
            .Operation("ListenerTargetCardOpened", &LevelManager::ListenerTargetCardOpened)
            .Operation("FillCards", &LevelManager::FillCards);
    }

protected:
    // Creation step: when the level object is activated, after its layout has
    // been built. Registers, validates, builds, shuffles and deals, all within
    // this step.
    void OnCreate() override;
    // Disable step: the controller removes itself, so that the next level's
    // controller can register.
    void OnDisable() override;

private:
    bool RegisterAsInstance();
    void FindInputBlocker();
    void PrepareSpecialCard();
    void BuildAndDeal();
    void ShuffleTargets();
    void CollectCards();

    // Validity rules, each logging its own reason.
    bool TableIsComplete() const;
    bool MatchSizeFitsDeck() const;
    bool DecksCarryEnough() const;

    engine::GameObject* CardLayout() const { return gameObject().GetChild(0); }
    // Entries of deckList: one per card for Match1, one per k cards otherwise.
    int DeckEntries() const;
    std::string LevelKind() const;

    // Attempts.
    bool AttemptIsHit() const;
    bool AllNamed(int count, const std::string& name) const;
    bool AllAlike(int count) const;
    engine::Handle<engine::GameObject>* AttemptSlot(int index);
    engine::GameObject* AttemptCard(int index) const;
    void ShowMatched(engine::GameObject& card) const;
    void TurnTargetDown();
    engine::Sequence CloseHit();
    engine::Sequence CloseMiss();
    engine::Sequence CompleteLevel();
    void HandOverResult() const;
    engine::Sequence WaitForTarget();
    void RefreshTarget();
    void RefreshSound(engine::GameObject& face);
    void MoveTargetPictureToEnd();
    void EndAttempt();
    void SetInputBlocked(bool blocked);

    static inline engine::Handle<LevelManager> instance;

    engine::Handle<engine::GameObject> card1;
    engine::Handle<engine::GameObject> card2;
    engine::Handle<engine::GameObject> card3;
    engine::Handle<engine::GameObject> card4;
    std::vector<engine::Handle<engine::GameObject>> cards;
    engine::Handle<engine::GameObject> inputBlocker;
    int totalCards = 0;
    bool isClosed = false;
    engine::Color32 gold{254, 196, 48, 255};
};

}  // namespace zintra
