/*
 * Runs the target card in two ways, chosen by the level's main type. In an ordinary level the
 * controller's flip event leads, after a delay, to the turning clip and then to BlockCards, which
 * toggles isClosed and announces the card once it lies face-up. In a sound level the card does not
 * turn: the flip event or a tap names the face object and announces that instead. Both ways report
 * through OpenTargetCardEvent, which the first frame connects to the level.
 */
#include "level/TargetCardController.h"

#include "level/CardFace.h"
#include "level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace zintra {
namespace {

constexpr float kTurnUpDelaySeconds = 0.5f;
constexpr engine::Color32 kClear{255, 255, 255, 0};
constexpr engine::Color32 kOpaqueWhite{255, 255, 255, 255};
constexpr engine::Color32 kDarkGrey{32, 32, 32, 255};

// A null object or one without an image is skipped, so callers can pass a child without checking
// it first.
void Tint(engine::GameObject* object, engine::Color32 colour) {
    if (auto* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr) {
        image->color = colour;
    }
}

bool IsSoundLevel(const LevelManager& level) {
    return level.mainType == selectMainType::SoundZintra;
}

}  // namespace

void TargetCardController::OnFirstFrame() {
    firstCard = true;
    isClosed = true;
    engine::GameObject* canvas = engine::Engine::Current().Find("Canvas");
    inputBlocker = canvas != nullptr ? canvas->FindChild("InputBlocker") : nullptr;
    LevelManager* level = LevelManager::Instance();
    // Without valid cards neither event is connected, and listenedLevel_ stays empty for
    // OnDestroy.
    if (level == nullptr || !level->cardsAreValid) {
        return;
    }
    // Only the sound card reacts to taps.
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->SetEnabled(IsSoundLevel(*level));
    }
    ListenToLevel(*level);
    if (IsSoundLevel(*level) && !level->audioList.empty()) {
        if (auto* player = gameObject().GetComponent<engine::AudioPlayer>()) {
            player->clip = level->audioList.front();
        }
    }
    ShowCurrentPicture(*level);
}

void TargetCardController::OnDestroy() {
    OpenTargetCardEvent.RemoveAllListeners();
    if (LevelManager* level = listenedLevel_.Get()) {
        // This empties the event's whole listener list, not just this card's entry.
        level->FlipTargetCard.RemoveAllListeners();
    }
}

void TargetCardController::ListenToLevel(LevelManager& level) {
    // The two events run in opposite directions: the level asks for a flip, and the card reports
    // back which object has become the target.
    OpenTargetCardEvent.AddListener(&level, &LevelManager::ListenerTargetCardOpened);
    level.FlipTargetCard.AddListener(this, &TargetCardController::ListenerAutoFlipTargetCard);
    listenedLevel_ = &level;
}

void TargetCardController::ShowCurrentPicture(const LevelManager& level) {
    const auto& pictures = level.doubleDecker ? level.doubleDeckList : level.deckList;
    if (!pictures.empty()) {
        ShowOnFace(gameObject(), pictures.front());
    }
}

void TargetCardController::ListenerAutoFlipTargetCard() {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr) {
        return;
    }
    if (!IsSoundLevel(*level)) {
        Invoke("AutoFlipCard", kTurnUpDelaySeconds);
        return;
    }
    // The sound card does not turn: its face is the target at once.
    NameAfterFace(gameObject());
    if (engine::GameObject* face = Face()) {
        RaiseOpened(*face);
    }
}

void TargetCardController::AutoFlipCard() {
    const LevelManager* level = LevelManager::Instance();
    const bool easyTarget = level != nullptr && level->easyTargetGame;
    const bool refreshed = level != nullptr && level->refreshTarget;
    // In easy target mode a miss leaves the card face-up: it only turns over
    // when it shows a new picture.
    if (!easyTarget || firstCard || refreshed) {
        PlayCardClip(gameObject(), "OpenCard");
        firstCard = false;
    }
    // This runs even when no clip was started; the wait in BlockCards then has no animation to
    // hold it.
    StartSequence(BlockCards());
}

// isClosed changes only after the animation, so during a turn it still tells the old side.
// Starting from true, the first run sets it to false, names the card after its picture and raises
// the event; the next run sets it to true, restores the neutral name and raises nothing.
engine::Sequence TargetCardController::BlockCards() {
    SetInputBlocked(true);
    // The condition holds a handle because it is checked again over later frames; if the card is
    // gone, the wait ends.
    co_await engine::WaitWhile{[card = engine::Handle<engine::GameObject>(&gameObject())] {
        const engine::GameObject* alive = card.Get();
        return alive != nullptr && IsCardAnimating(*alive);
    }};
    isClosed = !isClosed;
    SetInputBlocked(false);
    if (isClosed) {
        gameObject().SetName("Target Card");
        co_return;
    }
    // The name is set before the event is raised, so that a listener reading it finds the
    // picture's name.
    NameAfterFace(gameObject());
    RaiseOpened(gameObject());
}

void TargetCardController::FlipCard() {
    LevelManager* level = LevelManager::Instance();
    auto* player = gameObject().GetComponent<engine::AudioPlayer>();
    // Taps are ignored before the level starts and while the sound is still playing, so one
    // playback cannot be restarted halfway.
    if (level == nullptr || !level->levelStarted || (player != nullptr && player->IsPlaying())) {
        return;
    }
    level->firstSound = true;
    if (player != nullptr) {
        player->Play();
    }
    engine::GameObject* face = Face();
    if (const engine::Image* faceImage = FaceImageOf(gameObject()); faceImage != nullptr) {
        NameAfter(*face, faceImage->picture);
        RaiseOpened(*face);
    }
    StartSequence(ChangeColor());
}

// While the sound plays the body is transparent and child 0 is white; afterwards the body is white
// again and child 0 dark grey. With no audio player the wait ends at once.
engine::Sequence TargetCardController::ChangeColor() {
    Tint(&gameObject(), kClear);
    Tint(gameObject().GetChild(0), kOpaqueWhite);
    co_await engine::WaitWhile{[player = engine::Handle<engine::AudioPlayer>(
                                    gameObject().GetComponent<engine::AudioPlayer>())] {
        const engine::AudioPlayer* alive = player.Get();
        return alive != nullptr && alive->IsPlaying();
    }};
    Tint(&gameObject(), kOpaqueWhite);
    Tint(gameObject().GetChild(0), kDarkGrey);
}

void TargetCardController::SetInputBlocked(bool blocked) {
    if (engine::GameObject* blocker = inputBlocker.Get()) {
        blocker->SetActive(blocked);
    }
}

void TargetCardController::RaiseOpened(engine::GameObject& target) {
    OpenTargetCardEvent.Invoke(&target);
}

}  // namespace zintra
