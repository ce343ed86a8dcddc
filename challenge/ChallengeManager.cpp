/*
 * Leads a challenge through its levels, which are the child objects of its own object, and shows
 * the results. A finished level arrives in LevelCompleted, waits in pendingLevel_ while its panel
 * is open, and is added to the score when CloseCompleted removes it and activates the next one.
 * After the last level, or after the first in kids mode, the totals go to the labels and the
 * player record. Sequences and delayed calls spread this over many frames, so state is set before
 * each wait that a button press could interrupt.
 */
#include "challenge/ChallengeManager.h"

#include "challenge/ChallengeCaption.h"
#include "challenge/Scoring.h"
#include "challenge/SelectedButton.h"
#include "challenge/Tester.h"
#include "core/FeedbackSounds.h"
#include "core/PanelControl.h"
#include "core/Welkap.h"
#include "core/WholeSeconds.h"
#include "core/ZintraInfo.h"
#include "level/TimeManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/localization/KeyedText.h"
#include "platform/ui/Image.h"

namespace zintra {
namespace {

using engine::Handle;
using engine::Log;

constexpr engine::Color32 kLitStar{255, 255, 255, 255};

}  // namespace

void ChallengeManager::Describe(engine::TypeDescription<ChallengeManager>& d) {
    // Invoke is given method names as text, and those names are among the operations listed here,
    // so renaming such a method means changing both strings.
    d.Field("panelLevelCompleted", &ChallengeManager::panelLevelCompleted)
        .Field("panelChallengeCompleted", &ChallengeManager::panelChallengeCompleted)
        .Field("panelStart", &ChallengeManager::panelStart)
        .Field("levelCompleted", &ChallengeManager::levelCompleted)
        .Field("levelHits", &ChallengeManager::levelHits)
        .Field("levelHitsScore", &ChallengeManager::levelHitsScore)
        .Field("levelMisses", &ChallengeManager::levelMisses)
        .Field("levelMissesScore", &ChallengeManager::levelMissesScore)
        .Field("levelTimeBonus", &ChallengeManager::levelTimeBonus)
        .Field("levelScore", &ChallengeManager::levelScore)
        .Field("playerName", &ChallengeManager::playerName)
        .Field("challengeHits", &ChallengeManager::challengeHits)
        .Field("challengeMissed", &ChallengeManager::challengeMissed)
        .Field("challengeSuccess", &ChallengeManager::challengeSuccess)
        .Field("challengeScore", &ChallengeManager::challengeScore)
        .Field("highScorePanel", &ChallengeManager::highScorePanel)
        .Field("challengeHighScore", &ChallengeManager::challengeHighScore)
        .Field("star1", &ChallengeManager::star1)
        .Field("star2", &ChallengeManager::star2)
        .Field("star3", &ChallengeManager::star3)
        .Operation("StartLevel", &ChallengeManager::StartLevel)
        .Operation("ClosePanelCompleted", &ChallengeManager::ClosePanelCompleted)
        .Operation("LoadMenu", &ChallengeManager::LoadMenu)
        .Operation("ShowStartPanel", &ChallengeManager::ShowStartPanel)
        .Operation("ShowStart", &ChallengeManager::ShowStart)
        .Operation("HideStartPanel", &ChallengeManager::HideStartPanel)
        .Operation("HideStart", &ChallengeManager::HideStart)
        .Operation("ClosePanelCompletedDelayed", &ChallengeManager::ClosePanelCompletedDelayed)
        .Operation("CloseCompleted", &ChallengeManager::CloseCompleted)
        .Operation("SaveChallengeResults", &ChallengeManager::SaveChallengeResults)
        .Operation("ActivateChallengeCompleted", &ChallengeManager::ActivateChallengeCompleted)
        .Operation("LoadMenuDelayed", &ChallengeManager::LoadMenuDelayed);
}

// The clock is looked up before any caption is made, because ShowCaption does nothing without it.
// The levels are collected before the first one is activated, since collecting switches all of
// them off.
void ChallengeManager::OnCreate() {
    if (!RegisterAsInstance()) {
        return;
    }
    clock_ = engine::Engine::Current().SceneRoot().GetComponentInChildren<TimeManager>();
    // Counted once and kept: children disappear as levels are finished, and the stage numbers need
    // the original total.
    totalLevels = gameObject().ChildCount();
    if (totalLevels == 0) {
        Log::Error("No Levels found in Challenge...");
        ShowCaption(GetChallengeInfo());
        return;
    }
    CollectLevels();
    ActivateLevel(levelList.front());
    ShowStartPanel();
    FindInputBlocker();
    if (ZintraInfo* info = ZintraInfo::instance) {
        // The flag marks only a best score beaten in the latest play.
        info->SetHighScore(false);
    }
}

void ChallengeManager::OnDisable() {
    // A rejected duplicate is disabled too, and must not clear the entry of the manager that is
    // live.
    if (instance.Get() == this) {
        instance.Reset();
    }
    // Being disabled is final for this component: it is destroyed, not kept for a later enable.
    engine::Engine::Current().Destroy(this);
}

// The first live manager wins. A second one switches its own object off and returns false, and
// OnCreate must then stop before it touches any level.
bool ChallengeManager::RegisterAsInstance() {
    if (ChallengeManager* live = instance.Get(); live != nullptr && live != this) {
        gameObject().SetActive(false);
        Log::Debug("Selfdestruct ChallengeManager...");
        return false;
    }
    instance = this;
    return true;
}

// The list keeps the order of the children, which is the order of play, and its front is the
// current level. All are switched off so that only the one ActivateLevel picks is running.
void ChallengeManager::CollectLevels() {
    levelList.clear();
    for (int i = 0; i < gameObject().ChildCount(); ++i) {
        engine::GameObject* level = gameObject().GetChild(i);
        level->SetActive(false);
        levelList.emplace_back(level);
        Log::Debug(level->name());
    }
}

void ChallengeManager::FindInputBlocker() {
    engine::GameObject* canvas = engine::Engine::Current().Find("Canvas");
    inputBlocker = canvas != nullptr ? canvas->FindChild("InputBlocker") : nullptr;
}

void ChallengeManager::ActivateLevel(const Handle<engine::GameObject>& level) {
    SetObjectActive(level, true);
    ShowCaption(GetChallengeInfo());
}

void ChallengeManager::ShowCaption(const std::string& caption) {
    if (TimeManager* clock = clock_.Get()) {
        clock->ShowChallengeInfo(caption);
    }
}

// The sums are formed in 64 bits, so adding cannot overflow, and are then cut back to 32. Hits and
// misses count here even for a level that ran out of time, as that check comes later in
// ShowLevelResult.
void ChallengeManager::LevelCompleted(const LevelResult& level) {
    totalHits = static_cast<std::int32_t>(std::int64_t{totalHits} + level.hits);
    totalMissed = static_cast<std::int32_t>(std::int64_t{totalMissed} + level.missed);
    StartSequence(ShowLevelResult(level));
}

// The result is taken by value: the sequence runs on after its caller has returned, when a
// reference could dangle.
engine::Sequence ChallengeManager::ShowLevelResult(LevelResult level) {
    co_await engine::WaitSeconds{1};
    if (level.levelTime <= 0) {
        co_return;  // out of time: the times-up window takes over
    }
    // Kept for WriteRecord, which needs the last level's remaining time to count the stars.
    lastLevel_ = level;
    FillLevelCompletedPanel(level);
    if (!IsKidsMode()) {
        // Set before the panel appears, so that a press on its button finds a level waiting.
        pendingLevel_ = level;
        SetObjectActive(panelLevelCompleted, true);
        co_await engine::WaitWhile{
            [panel = panelLevelCompleted] { return IsObjectAnimating(panel); }};
        SetObjectActive(panelStart, false);
        co_return;
    }
    co_await engine::WaitWhile{
        [panel = panelChallengeCompleted] { return IsObjectAnimating(panel); }};
    // Assigned, not added: kids mode ends after one level, so that level's score is the whole
    // score.
    totalChallengeScore = level.score;
    SaveChallengeResults();
    ActivateChallengeCompleted();
}

void ChallengeManager::FillLevelCompletedPanel(const LevelResult& level) {
    // The finished level still exists here and counts as left: in a challenge of 4 levels the
    // first gives 4 - 4 + 1 = 1. Filling the panel after the level is destroyed would show one
    // stage too many.
    const int stage = totalLevels - LevelsLeft() + 1;
    SetLabelText(levelCompleted,
                 engine::KeyedText(
                     "LevelCompleted.Stage", "- Stage {STAGE}/{STAGES} Completed -",
                     {{"STAGE", std::to_string(stage)}, {"STAGES", std::to_string(totalLevels)}}));
    SetLabelText(levelHits, engine::KeyedText("LevelCompleted.Hits", "{HITS} Hits",
                                              {{"HITS", std::to_string(level.hits)}}));
    // A hit is shown as 10 points and a miss as -2: 12 hits read 120 and 3 misses read -6. The
    // total below is the level's own score, not a sum of these labels.
    SetLabelText(levelHitsScore, std::to_string(std::int64_t{level.hits} * 10));
    SetLabelText(levelMisses, engine::KeyedText("LevelCompleted.Misses", "{MISSES} Misses",
                                                {{"MISSES", std::to_string(level.missed)}}));
    SetLabelText(levelMissesScore, std::to_string(-(std::int64_t{level.missed} * 2)));
    SetLabelText(levelTimeBonus, std::to_string(WholeSeconds(level.levelTime)));
    SetLabelText(levelScore, std::to_string(level.score));
}

void ChallengeManager::StartLevel(engine::GameObject* /*buttonPanel*/) {
    Invoke("HideStartPanel", 0.25f);
}

void ChallengeManager::ClosePanelCompleted() {
    Invoke("ClosePanelCompletedDelayed", 0.25f);
}

void ChallengeManager::ClosePanelCompletedDelayed() {
    // The pressed button is noted now, because the selection may have changed by the time the
    // sequence enables it again.
    const Handle<engine::GameObject> buttonNext(SelectedObject());
    SetButtonInteractable(buttonNext, false);
    StartSequence(CloseCompleted(buttonNext));
}

engine::Sequence ChallengeManager::CloseCompleted(Handle<engine::GameObject> buttonNext) {
    // A second press before the first has closed the panel finds no level
    // waiting, and so never destroys the next level unplayed.
    if (!pendingLevel_ || levelList.empty()) {
        co_return;
    }
    // Copied out before the reset, since the score is still needed after the level has stopped
    // waiting.
    const LevelResult finished = *pendingLevel_;
    pendingLevel_.reset();
    if (engine::GameObject* played = levelList.front().Get()) {
        // Destruction may only be pending at first, but LevelsLeft skips such children, so the
        // next caption is right straight away: after the first of 3 levels it reads stage 2/3.
        engine::Engine::Current().Destroy(played);
    }
    levelList.erase(levelList.begin());
    totalChallengeScore =
        static_cast<std::int32_t>(std::int64_t{totalChallengeScore} + finished.score);
    co_await engine::WaitSeconds{0.5};
    PlayObjectClip(panelLevelCompleted, "ClosePanel");
    if (!levelList.empty()) {
        // The next level and the start panel come up behind the panel that is still closing, so no
        // gap shows between them.
        ActivateLevel(levelList.front());
        SetObjectActive(panelStart, true);
        co_await engine::WaitWhile{
            [panel = panelLevelCompleted] { return IsObjectAnimating(panel); }};
        // Enabled only after the closing animation, ready for the next level's result. On the way
        // out after the last level it stays disabled.
        SetButtonInteractable(buttonNext, true);
        SetObjectActive(panelLevelCompleted, false);
        SetObjectActive(inputBlocker, false);
        co_return;
    }
    co_await engine::WaitWhile{[panel = panelLevelCompleted] { return IsObjectAnimating(panel); }};
    co_await engine::WaitSeconds{0.25};
    // The labels are filled before the panel is shown, so it never appears with old values.
    SaveChallengeResults();
    ActivateChallengeCompleted();
}

void ChallengeManager::SaveChallengeResults() {
    ZintraInfo* info = ZintraInfo::instance;
    const std::string name = info != nullptr ? info->playerName : std::string();
    SetLabelText(challengeScore, std::to_string(totalChallengeScore));
    SetLabelText(playerName, IsTester(name) ? "Welkap Playing" : name);
    SetLabelText(challengeHits, std::to_string(totalHits));
    SetLabelText(challengeMissed, std::to_string(totalMissed));
    const std::int32_t success = ChallengeSuccess(totalHits, totalMissed);
    SetLabelText(challengeSuccess, std::to_string(success));
    // Sets totalStars, so it has to run before the check and the lighting below.
    WriteRecord(success);
    if (totalStars <= 0) {
        Log::Error("totalStars = 0 -> Should Never Happen");
        return;
    }
    LightStars();
}

// Score, stars and success go into the record only where they beat what it
// held; the record is then saved at once, so that a process ending on the
// result panel keeps the challenge just played.
void ChallengeManager::WriteRecord(std::int32_t success) {
    ZintraInfo* info = ZintraInfo::instance;
    if (info == nullptr) {
        Log::Error("No player record: the challenge result is not stored");
    }
    // Only a higher score counts; an equal one changes nothing.
    if (totalChallengeScore > Welkap::currentChallengeScore) {
        if (info != nullptr) {
            info->SetChallengeScore(totalChallengeScore);
        }
        // A first result is stored but not celebrated: going from 0 to 150 shows no high-score
        // panel, going from 120 to 150 does.
        if (Welkap::currentChallengeScore >= 1) {
            if (info != nullptr) {
                info->SetHighScore(true);
            }
            SetObjectActive(highScorePanel, true);
        }
        Welkap::currentChallengeScore = totalChallengeScore;
        SetLabelText(challengeHighScore, std::to_string(totalChallengeScore));
    }
    // Counted even without a player record, so that the result panel can still light its stars.
    totalStars = CountStars(
        {lastLevel_.levelTime, totalChallengeScore, Welkap::secondStarScore, totalMissed});
    if (info == nullptr) {
        return;
    }
    if (totalStars > Welkap::currentChallengeStars) {
        info->SetChallengeStars(totalStars);
    }
    if (success > Welkap::currentChallengeSuccess) {
        info->SetSuccess(success);
    }
    info->SavePlayerData();
}

void ChallengeManager::LightStars() {
    const Handle<engine::GameObject> lit[] = {star1, star2, star3};
    // The bound of 3 keeps the index inside the array whatever the count is. A star without an
    // object or image is skipped, and the sound below plays once for all of them.
    for (int i = 0; i < totalStars && i < 3; ++i) {
        engine::GameObject* star = lit[i].Get();
        if (auto* image = star != nullptr ? star->GetComponent<engine::Image>() : nullptr) {
            image->color = kLitStar;
        }
    }
    if (totalStars > 0) {
        FeedbackSounds::Play(Feedback::Star);
    }
}

// The caption shows the chapter completed whatever is left of its levels:
// kids mode ends after the first.
void ChallengeManager::ActivateChallengeCompleted() {
    SetObjectActive(panelChallengeCompleted, true);
    const ZintraInfo* info = ZintraInfo::instance;
    ShowCaption(
        ChallengeCaption(info != nullptr ? info->activeChallenge : std::string(), totalLevels, 0));
}

void ChallengeManager::ShowStartPanel() {
    if (!levelList.empty()) {
        Invoke("ShowStart", 1.0f);
    }
}

void ChallengeManager::ShowStart() {
    SetObjectActive(panelStart, true);
}

void ChallengeManager::HideStartPanel() {
    // The animation is started before the sequence that waits for it; in the other order the wait
    // could end at once and the panel would vanish without closing.
    PlayObjectClip(panelStart, "ClosePanel");
    StartSequence(HideStart());
}

engine::Sequence ChallengeManager::HideStart() {
    co_await engine::WaitWhile{[panel = panelStart] { return IsObjectAnimating(panel); }};
    SetObjectActive(panelStart, false);
}

void ChallengeManager::LoadMenu() {
    Invoke("LoadMenuDelayed", 0.25f);
}

void ChallengeManager::LoadMenuDelayed() {
    engine::Engine::Current().LoadScene("Menu");
}

std::string ChallengeManager::GetChallengeInfo() const {
    const ZintraInfo* info = ZintraInfo::instance;
    // Without a player record the name is empty, and the caption becomes the one for a new
    // challenge.
    const std::string active = info != nullptr ? info->activeChallenge : std::string();
    return ChallengeCaption(active, totalLevels, LevelsLeft());
}

// Counts from 0, one below the stage shown: with 5 levels and 3 left it gives 2 while the caption
// says stage 3.
std::int32_t ChallengeManager::GetLevelIndex() const {
    return totalLevels - LevelsLeft();
}

int ChallengeManager::LevelsLeft() const {
    int left = 0;
    for (int i = 0; i < gameObject().ChildCount(); ++i) {
        // A destroyed level can remain a child for a while, so those marked for destruction are
        // left out. Inactive levels still to be played do count.
        if (!gameObject().GetChild(i)->IsDestroyPending()) {
            ++left;
        }
    }
    return left;
}

bool ChallengeManager::IsKidsMode() const {
    const ZintraInfo* info = ZintraInfo::instance;
    // Without a player record the normal rules apply.
    return info != nullptr && info->gameMode == "kids";
}

}  // namespace zintra
