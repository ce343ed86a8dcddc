#include "app/Autoplay.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "challenge/ChallengeManager.h"
#include "core/ZintraInfo.h"
#include "level/CardController.h"
#include "level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Text.h"

namespace zintra {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";
constexpr const char* kContinueButton = "Canvas/Panel Level Completed/Continue";
constexpr const char* kTimesUp = "Canvas/Times Up";

bool IsAnimating(const engine::GameObject* object) {
    const auto* animation = object != nullptr ? object->GetComponent<engine::Animation>() : nullptr;
    return animation != nullptr && animation->IsPlaying();
}

bool IsTappable(const engine::GameObject* object) {
    if (object == nullptr || IsAnimating(object)) {
        return false;
    }
    const auto* button = object->GetComponent<engine::Button>();
    return button != nullptr && button->IsInteractable();
}

void CollectCards(engine::GameObject& object, std::vector<CardController*>& out) {
    if (auto* card = object.GetComponent<CardController>()) {
        out.push_back(card);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectCards(*object.GetChild(i), out);
    }
}

std::string LabelOf(const engine::Handle<engine::Text>& label) {
    return label ? label->text : std::string("0");
}

bool IsLit(const engine::Handle<engine::GameObject>& star) {
    const auto* image = star ? star->GetComponent<engine::Image>() : nullptr;
    return image != nullptr && image->color == engine::Color32{255, 255, 255, 255};
}

bool IsTargetType(const LevelManager& level) {
    return level.mainType == LevelManager::selectMainType::TargetZintra ||
           level.mainType == LevelManager::selectMainType::SoundZintra;
}

// k cards of one name, or none.
std::vector<CardController*> Matching(const std::vector<CardController*>& cards,
                                      const std::string& name, std::size_t k) {
    std::vector<CardController*> chosen;
    for (auto* card : cards) {
        if (chosen.size() < k && card->gameObject().name() == name) {
            chosen.push_back(card);
        }
    }
    return chosen.size() == k ? chosen : std::vector<CardController*>{};
}

// k cards that cannot match: one without the name, one with it (so two names
// are among them), then any others; none when that is impossible.
std::vector<CardController*> Mismatch(const std::vector<CardController*>& cards,
                                      const std::string& name, std::size_t k) {
    std::vector<CardController*> chosen;
    const auto pick = [&](auto wanted) {
        for (auto* card : cards) {
            if (std::find(chosen.begin(), chosen.end(), card) == chosen.end() && wanted(card)) {
                chosen.push_back(card);
                return;
            }
        }
    };
    pick([&](CardController* card) { return card->gameObject().name() != name; });
    if (chosen.empty()) {
        return {};
    }
    if (k > 1) {
        pick([&](CardController* card) { return card->gameObject().name() == name; });
    }
    while (chosen.size() < k && chosen.size() < cards.size()) {
        pick([](CardController*) { return true; });
    }
    return chosen.size() == k ? chosen : std::vector<CardController*>{};
}

}  // namespace

Autoplay::Autoplay(engine::Engine& engine, int missesPerLevel)
    : engine_(engine), driver_(engine, [this] { Frame(); }), missesPerLevel_(missesPerLevel) {}

void Autoplay::Frame() {
    engine_.RunFrame(kFrameSeconds);
    ++frames_;
}

int Autoplay::Run(long long frameLimit) {
    while (frames_ < frameLimit && !engine_.QuitRequested()) {
        if (Finished()) {
            return exitCode_;
        }
        if (ActOnPanels()) {
            continue;
        }
        LevelManager* level = LevelManager::Instance();
        if (level == nullptr || !PlayAttempt(*level)) {
            Frame();
        }
    }
    engine::Log::Error("Autoplay: no result after " + std::to_string(frames_) + " frames");
    return 1;
}

bool Autoplay::Finished() {
    if (engine_.LoadedSceneName() != "Challenge") {
        if (sawChallenge_) {
            engine::Log::Error("Autoplay: the challenge ended without a result");
            exitCode_ = 1;
            return true;
        }
        return false;
    }
    sawChallenge_ = true;
    const std::string alias = ZintraInfo::instance ? ZintraInfo::instance->activeChallenge : "";
    if (engine_.Find(kTimesUp) != nullptr) {
        std::cout << "result: challenge=" << alias << " timeout" << std::endl;
        return true;
    }
    const ChallengeManager* challenge = ChallengeManager::Instance();
    if (challenge != nullptr && challenge->panelChallengeCompleted &&
        challenge->panelChallengeCompleted->activeInHierarchy()) {
        PrintResult();
        return true;
    }
    return false;
}

bool Autoplay::ActOnPanels() {
    const LevelManager* level = LevelManager::Instance();
    const bool waitingToStart = level != nullptr && !level->levelStarted;
    for (const char* path : {kContinueButton, kStartButton}) {
        engine::GameObject* button = engine_.Find(path);
        if (!IsTappable(button) || IsAnimating(button->parent()) ||
            (path == kStartButton && !waitingToStart)) {
            continue;
        }
        driver_.Tap(path);
        // The panels act after a quarter second: give them time before looking again.
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        return true;
    }
    return false;
}

bool Autoplay::PlayAttempt(LevelManager& level) {
    const bool ready = level.cardsAreValid && level.levelStarted && level.previewTime == 0 &&
                       level.openCards == 0 && engine_.Find("Canvas/InputBlocker") == nullptr;
    if (!ready) {
        return false;
    }
    if (currentLevel_.Get() != &level) {
        currentLevel_ = &level;
        missesLeft_ = missesPerLevel_;
    }
    std::vector<CardController*> cards;
    CollectCards(level.gameObject(), cards);
    std::erase_if(cards, [](CardController* card) {
        return !card->IsActiveAndEnabled() || !card->isClosed || !IsTappable(&card->gameObject());
    });
    const auto attempt = ChooseAttempt(level, cards);
    if (attempt.empty()) {
        return false;
    }
    std::vector<engine::Handle<CardController>> handles(attempt.begin(), attempt.end());
    for (const auto& handle : handles) {
        if (CardController* card = handle.Get()) {
            TapCard(*card);
        }
    }
    return true;
}

std::vector<CardController*> Autoplay::ChooseAttempt(LevelManager& level,
                                                     const std::vector<CardController*>& open) {
    const auto k = static_cast<std::size_t>(level.maxOpenCards);
    if (k == 0 || open.size() < k) {
        return {};
    }
    if (level.mainType == LevelManager::selectMainType::DiceMath) {
        return {open.begin(), open.begin() + static_cast<std::ptrdiff_t>(k)};
    }
    std::string wanted;
    if (IsTargetType(level)) {
        if (level.deckList.empty() || !level.deckList.front()) {
            return {};
        }
        wanted = level.deckList.front()->name;
    } else {
        std::map<std::string, std::size_t> counts;
        for (auto* card : open) {
            if (++counts[card->gameObject().name()] == k && wanted.empty()) {
                wanted = card->gameObject().name();
            }
        }
    }
    if (missesLeft_ > 0) {
        if (auto miss = Mismatch(open, wanted, k); !miss.empty()) {
            --missesLeft_;
            return miss;
        }
    }
    return Matching(open, wanted, k);
}

void Autoplay::TapCard(CardController& card) {
    const auto corners = engine::PlacementOf(card.gameObject()).CanvasCorners();
    const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    driver_.Press(centre);
    Frame();
    driver_.Release(centre);
    Frame();
}

void Autoplay::PrintResult() const {
    const ChallengeManager& challenge = *ChallengeManager::Instance();
    const int stars = IsLit(challenge.star1) + IsLit(challenge.star2) + IsLit(challenge.star3);
    const std::string alias = ZintraInfo::instance ? ZintraInfo::instance->activeChallenge : "";
    std::cout << "result: challenge=" << alias << " score=" << LabelOf(challenge.challengeScore)
              << " stars=" << stars << " success=" << LabelOf(challenge.challengeSuccess)
              << " hits=" << LabelOf(challenge.challengeHits)
              << " misses=" << LabelOf(challenge.challengeMissed) << std::endl;
}

}  // namespace zintra
