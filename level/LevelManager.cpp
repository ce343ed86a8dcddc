#include "level/LevelManager.h"

#include "level/LoadLayout.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioPlayer.h"

namespace zintra {

void LevelManager::OnCreate() {
    if (!RegisterAsInstance()) {
        return;
    }
    // The cards must exist before anything below counts them, whichever
    // component the level template lists first.
    if (auto* layout = gameObject().GetComponent<LoadLayout>()) {
        layout->BuildLayout();
    }
    FindInputBlocker();
    PrepareSpecialCard();
    totalCards = CardLayout() != nullptr ? CardLayout()->ChildCount() : 0;
    levelStarted = false;
    CheckValidCards();
    if (cardsAreValid) {
        BuildAndDeal();
    }
}

void LevelManager::OnDisable() {
    levelStarted = false;
    if (instance.Get() == this) {
        instance.Reset();
    }
    engine::Engine::Current().Destroy(this);
}

bool LevelManager::RegisterAsInstance() {
    if (LevelManager* live = instance.Get(); live != nullptr && live != this) {
        engine::Engine::Current().Destroy(&gameObject());
        engine::Log::Debug("Selfdestruct LevelController...");
        return false;
    }
    instance = this;
    return true;
}

void LevelManager::FindInputBlocker() {
    engine::GameObject* canvas = engine::Engine::Current().Find("Canvas");
    inputBlocker = canvas != nullptr ? canvas->FindChild("InputBlocker") : nullptr;
}

// Child 1 of the level is the card that the main type plays against: a
// classic level has no use for one, a sound level turns it into its sound card.
void LevelManager::PrepareSpecialCard() {
    engine::GameObject& level = gameObject();
    if (mainType == selectMainType::ClassicZintra && level.ChildCount() >= 2) {
        level.GetChild(1)->SetActive(false);
    } else if (mainType == selectMainType::SoundZintra) {
        if (level.ChildCount() >= 2) {
            engine::GameObject* soundCard = level.GetChild(1);
            soundCard->SetName("Sound Card");
            soundCard->AddComponent<engine::AudioPlayer>();
        } else if (level.ChildCount() == 0) {
            engine::Log::Error("No SoundCard Detected...");
        }
    }
}

void LevelManager::BuildAndDeal() {
    CreateDeckList();
    CreateSpriteList();
    ShuffleTargets();
    // The table's order is independent of the order of the targets.
    ShuffleList(spriteList);
    DealCards();
    CollectCards();
}

void LevelManager::ShuffleTargets() {
    if (doubleDecker) {
        CreateDoubleDeckList();
        ShuffleLists(deckList, doubleDeckList);
    } else if (mainType == selectMainType::SoundZintra) {
        CreateAudioDeckList();
        ShuffleListAudio(deckList, audioList);
    } else {
        ShuffleList(deckList);
    }
}

void LevelManager::CollectCards() {
    cards.clear();
    const engine::GameObject* layout = CardLayout();
    for (int i = 0; layout != nullptr && i < layout->ChildCount(); ++i) {
        cards.emplace_back(layout->GetChild(i));
    }
}

}  // namespace zintra
