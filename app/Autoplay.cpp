/*
 * Plays the game unattended: it advances the engine frame by frame, taps buttons and cards, and
 * prints the challenge's result to standard output. Each round of Run looks first for an end, then
 * for a panel button, then for cards to turn, and otherwise lets one frame pass. Frames go through
 * Frame, which keeps frames_ right for the limit. In each level the first attempts are misses on
 * purpose, up to the number given, and later ones aim to hit.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "app/BotControls.h"
#include "challenge/ChallengeManager.h"
#include "core/ZintraInfo.h"
#include "level/CardController.h"
#include "level/LevelManager.h"
#include "level/TargetCardController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Text.h"

namespace zintra {
namespace {

// Simulated time per frame, whatever the real clock says; the 120 settling frames below therefore
// make two seconds.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";
constexpr const char* kContinueButton = "Canvas/Panel Level Completed/Continue";
constexpr const char* kTimesUp = "Canvas/Times Up";
constexpr const char* kTimesUpPanel = "Canvas/Times Up/Panel";
// Longer than any opening clip, so a clip that loops cannot hold the bot.
constexpr int kMostFramesToSettle = 120;

// A missing label reads as "0", so the result line keeps all its fields.
std::string LabelOf(const engine::Handle<engine::Text>& label) {
    return label ? label->text : std::string("0");
}

// Lit means drawn in full opaque white. A missing star or one without an image counts as unlit.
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
    // All or nothing: a partial set would turn cards without completing the attempt.
    return chosen.size() == k ? chosen : std::vector<CardController*>{};
}

// The name a hit needs: the target's, the one already turned, or the first
// name of which enough cards lie face-down.
std::string WantedName(const LevelManager& level, const std::vector<CardController*>& faceUp,
                       const std::vector<CardController*>& faceDown, std::size_t needed) {
    if (IsTargetType(level)) {
        return level.deckList.empty() || !level.deckList.front() ? std::string{}
                                                                 : level.deckList.front()->name;
    }
    if (!faceUp.empty()) {
        return faceUp.front()->gameObject().name();
    }
    std::map<std::string, std::size_t> counts;
    for (auto* card : faceDown) {
        // The first name to reach the count wins. With needed 2 and cat, dog, dog, cat face-down,
        // dog gets there at the third card and is returned.
        if (++counts[card->gameObject().name()] == needed) {
            return card->gameObject().name();
        }
    }
    return {};
}

// Cards that make the attempt fail: one of another name than the wanted one
// (or than those already turned), then any others.
std::vector<CardController*> Mismatch(const std::vector<CardController*>& faceUp,
                                      const std::vector<CardController*>& faceDown,
                                      const std::string& wanted, std::size_t needed) {
    // With cards already turned, differing from them is enough to fail the attempt; otherwise the
    // wanted name is the one to avoid.
    const std::string avoid = faceUp.empty() ? wanted : faceUp.front()->gameObject().name();
    std::vector<CardController*> chosen;
    for (auto* card : faceDown) {
        if (card->gameObject().name() != avoid) {
            chosen.push_back(card);
            break;
        }
    }
    if (chosen.empty()) {
        return {};
    }
    // Other names first, so that the turned cards can never all agree.
    const std::string first = chosen.front()->gameObject().name();
    // The second pass runs short sets up with the first card's name. With needed 3, wanted cat and
    // cat, dog, dog, fox face-down, dog is chosen first and the first pass adds cat and fox; with
    // no fox, the second pass adds the other dog.
    for (const bool sameNameToo : {false, true}) {
        for (auto* card : faceDown) {
            const bool taken = std::find(chosen.begin(), chosen.end(), card) != chosen.end();
            if (chosen.size() < needed && !taken &&
                (sameNameToo || card->gameObject().name() != first)) {
                chosen.push_back(card);
            }
        }
    }
    return chosen.size() == needed ? chosen : std::vector<CardController*>{};
}

}  // namespace

// The driver is given Frame and not the engine's own step, so frames it runs are counted as well.
// The lambda holds this, so the object must stay at its address while the driver can call it.
Autoplay::Autoplay(engine::Engine& engine, int missesPerLevel)
    : engine_(engine), driver_(engine, [this] { Frame(); }), missesPerLevel_(missesPerLevel) {}

void Autoplay::Frame() {
    engine_.RunFrame(kFrameSeconds);
    ++frames_;
}

int Autoplay::Run(long long frameLimit) {
    // The limit is tested between rounds, so a round that taps or settles may run past it by some
    // frames.
    while (frames_ < frameLimit && !engine_.QuitRequested()) {
        if (Finished()) {
            return exitCode_;
        }
        // Starts the round over after a tap, since the tap may have changed the scene or the
        // level.
        if (ActOnPanels()) {
            continue;
        }
        LevelManager* level = LevelManager::Instance();
        // When no attempt was possible a frame still passes; otherwise the game could not move on
        // and frames_ would never reach the limit.
        if (level == nullptr || !PlayAttempt(*level)) {
            Frame();
        }
    }
    engine::Log::Error("Autoplay: no result after " + std::to_string(frames_) + " frames");
    return 1;
}

bool Autoplay::Finished() {
    if (engine_.LoadedSceneName() != "Challenge") {
        // The result can only be read in the Challenge scene, so leaving it after it was seen ends
        // the run with exit code 1. Before that, another scene just means the game is still on its
        // way there.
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
        SettleWhileOpening(engine::Handle<engine::GameObject>(engine_.Find(kTimesUpPanel)));
        std::cout << "result: challenge=" << alias << " timeout" << std::endl;
        // A timeout is a result like any other: exitCode_ is left as it was.
        return true;
    }
    const ChallengeManager* challenge = ChallengeManager::Instance();
    if (challenge != nullptr && challenge->panelChallengeCompleted &&
        challenge->panelChallengeCompleted->activeInHierarchy()) {
        SettleWhileOpening(challenge->panelChallengeCompleted);
        PrintResult();
        return true;
    }
    return false;
}

// The result is read, and the run ends, on a panel that has finished opening:
// its figures are final and the last frame shows it whole.
void Autoplay::SettleWhileOpening(engine::Handle<engine::GameObject> panel) {
    // The handle is read anew each time because the panel may disappear while frames run.
    for (int i = 0; i < kMostFramesToSettle && IsAnimating(panel.Get()); ++i) {
        Frame();
    }
}

bool Autoplay::ActOnPanels() {
    const LevelManager* level = LevelManager::Instance();
    // Without a level this is false, so the start button is left alone until one exists.
    const bool waitingToStart = level != nullptr && !level->levelStarted;
    for (const char* path : {kContinueButton, kStartButton}) {
        engine::GameObject* button = engine_.Find(path);
        // The path comparison is of pointers, not text; it works because the list is built from
        // the same constants. A button whose parent is still animating is left for a later round.
        if (!IsTappable(button) || IsAnimating(button->parent()) ||
            (path == kStartButton && !waitingToStart)) {
            continue;
        }
        driver_.Tap(path);
        // The panels act after a quarter second: give them time before looking again.
        for (int i = 0; i < 30; ++i) {
            // Thirty frames of 1/60 second make half a second, twice the panels' delay.
            Frame();
        }
        return true;
    }
    return false;
}

bool Autoplay::PlayAttempt(LevelManager& level) {
    if (!TableIsOpen(level)) {
        return false;
    }
    // Another level object means a new level, which gets its full number of misses again.
    if (currentLevel_.Get() != &level) {
        currentLevel_ = &level;
        missesLeft_ = missesPerLevel_;
    }
    const auto cards = level.gameObject().GetComponentsInChildren<CardController>();
    std::vector<CardController*> faceUp;
    std::vector<CardController*> faceDown;
    for (CardController* card : cards) {
        if (!card->IsActiveAndEnabled() || !IsTappable(&card->gameObject())) {
            continue;  // matched cards can no longer be tapped
        }
        (card->isClosed ? faceDown : faceUp).push_back(card);
    }
    // Decided only while no card is open, so an attempt begun as a miss stays one even if it takes
    // more than one call to finish.
    if (level.openCards == 0) {
        attemptIsMiss_ = missesLeft_ > 0;
    }
    const auto attempt = ChooseCards(level, faceUp, faceDown);
    if (attempt.empty()) {
        return false;
    }
    // Spent only once cards were found, so a round that found none does not use up a miss. With
    // missesPerLevel_ at 2, the first two attempts are played as misses and the third as a hit.
    if (level.openCards == 0 && attemptIsMiss_) {
        --missesLeft_;
    }
    // Handles, because each tap runs frames in which a later card may be destroyed; such a card is
    // then skipped.
    std::vector<engine::Handle<CardController>> handles(attempt.begin(), attempt.end());
    for (const auto& handle : handles) {
        if (CardController* card = handle.Get()) {
            TapCard(*card);
        }
    }
    return true;
}

// The player may turn a card: the level runs past its preview, nothing covers
// the table, the attempt has room, and the target or sound has been shown.
bool Autoplay::TableIsOpen(const LevelManager& level) const {
    if (!level.cardsAreValid || !level.levelStarted || level.previewTime != 0 ||
        level.openCards >= level.maxOpenCards || engine_.Find("Canvas/InputBlocker") != nullptr) {
        return false;
    }
    if (level.mainType == LevelManager::selectMainType::SoundZintra) {
        return level.firstSound;
    }
    // A missing special card or target component reads as not shown yet, so the bot waits.
    if (level.mainType == LevelManager::selectMainType::TargetZintra) {
        const engine::GameObject* special = level.SpecialCard();
        const auto* target = special ? special->GetComponent<TargetCardController>() : nullptr;
        return target != nullptr && !target->isClosed;
    }
    return true;
}

// The cards that complete the attempt: for a hit, cards of the name it needs
// (the target's, or the one already turned); for a miss, a mix of names.
std::vector<CardController*> Autoplay::ChooseCards(const LevelManager& level,
                                                   const std::vector<CardController*>& faceUp,
                                                   const std::vector<CardController*>& faceDown) {
    // TableIsOpen has made sure that openCards is below maxOpenCards, so the difference is
    // positive before the cast to an unsigned type. With 3 allowed and 1 open, 2 are needed.
    const auto needed = static_cast<std::size_t>(level.maxOpenCards - level.openCards);
    if (needed == 0 || faceDown.size() < needed) {
        return {};
    }
    // Names play no part in this type: the first face-down cards are taken, whether or not the
    // attempt is marked as a miss.
    if (level.mainType == LevelManager::selectMainType::DiceMath) {
        return {faceDown.begin(), faceDown.begin() + static_cast<std::ptrdiff_t>(needed)};
    }
    const std::string wanted = WantedName(level, faceUp, faceDown, needed);
    if (attemptIsMiss_) {
        return Mismatch(faceUp, faceDown, wanted, needed);
    }
    return Matching(faceDown, wanted, needed);
}

void Autoplay::TapCard(CardController& card) {
    const auto corners = engine::PlacementOf(card.gameObject()).CanvasCorners();
    // The midpoint of two opposite corners: (10, 20) and (50, 80) give (30, 50).
    const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    driver_.Press(centre);
    // Press and release each get a frame of their own, so the engine handles them one after the
    // other.
    Frame();
    driver_.Release(centre);
    Frame();
}

// Requires an existing ChallengeManager. The figures are the texts of the panel's labels, as a
// player would read them, not values computed here.
void Autoplay::PrintResult() const {
    const ChallengeManager& challenge = *ChallengeManager::Instance();
    // Each bool adds 0 or 1, so two lit stars give 2.
    const int stars = IsLit(challenge.star1) + IsLit(challenge.star2) + IsLit(challenge.star3);
    const std::string alias = ZintraInfo::instance ? ZintraInfo::instance->activeChallenge : "";
    std::cout << "result: challenge=" << alias << " score=" << LabelOf(challenge.challengeScore)
              << " stars=" << stars << " success=" << LabelOf(challenge.challengeSuccess)
              << " hits=" << LabelOf(challenge.challengeHits)
              << " misses=" << LabelOf(challenge.challengeMissed) << std::endl;
}

}  // namespace zintra
