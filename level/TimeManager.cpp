/*
 * Drives a level's clock as one long sequence. The start control leads through a delayed call to
 * CountDown, which turns the cards, counts the preview, turns them again together with the target,
 * and then counts the level's time until it runs out, play stops or the level goes. The sequence
 * waits and displays, while the numbers themselves change inside LevelManager. OnFrame reaches
 * into it through breakPreview, and the input blocker stays on from the start of the sequence
 * until play begins.
 */
#include "level/TimeManager.h"

#include <string>
#include <string_view>
#include <utility>

#include "challenge/ChallengeManager.h"
#include "core/PanelControl.h"
#include "core/WholeSeconds.h"
#include "level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/audio/AudioPlayer.h"

namespace zintra {
namespace {

using engine::Handle;
using engine::Log;

constexpr engine::Color32 kPlayingColour{96, 96, 96, 255};
constexpr engine::Color32 kLastSecondsColour{255, 0, 0, 255};
constexpr float kLastSeconds = 10;

// The controller behind the handle while it still plays: one being removed
// (its level deactivated) counts as gone.
LevelManager* Live(const Handle<LevelManager>& level) {
    LevelManager* alive = level.Get();
    return alive != nullptr && !alive->IsDestroyPending() ? alive : nullptr;
}

// The panel of a text is its parent; a text placed at the top of the scene is
// its own panel.
engine::GameObject* PanelOf(const Handle<engine::Text>& text) {
    engine::Text* alive = text.Get();
    if (alive == nullptr) {
        return nullptr;
    }
    engine::GameObject* parent = alive->gameObject().parent();
    // Only a parent that has a parent of its own counts as a panel. Directly below a scene root,
    // hiding the parent would hide everything else under that root, so the text itself is switched
    // instead.
    const bool parentIsSceneRoot = parent == nullptr || parent->parent() == nullptr;
    return parentIsSceneRoot ? &alive->gameObject() : parent;
}

void SetPanelShown(const Handle<engine::Text>& text, bool shown) {
    if (engine::GameObject* panel = PanelOf(text)) {
        panel->SetActive(shown);
    }
}

void ShowNumber(const Handle<engine::Text>& text, std::int32_t value) {
    SetLabelText(text, std::to_string(value));
}

// The card turns belong to the level controller: called by name, a sequence
// runs as the level's own and ends with it.
void CallOnLevel(LevelManager& level, std::string_view operation) {
    if (!level.CallOperation(operation)) {
        Log::Error("TimeManager: the level controller has no operation " + std::string(operation));
    }
}

}  // namespace

// StartChallengeDelayed and UpdateChapterNameDelayed are also named as strings in the Invoke calls
// below, so renaming an operation means changing both places.
void TimeManager::Describe(engine::TypeDescription<TimeManager>& d) {
    d.Field("challengeName", &TimeManager::challengeName)
        .Field("levelTimeText", &TimeManager::levelTimeText)
        .Field("levelTime", &TimeManager::levelTime)
        .Field("previewTime", &TimeManager::previewTime)
        .Field("timesUpWindow", &TimeManager::timesUpWindow)
        .Operation("StartChallenge", &TimeManager::StartChallenge)
        .Operation("StartChallengeDelayed", &TimeManager::StartChallengeDelayed)
        .Operation("UpdateChapterName", &TimeManager::UpdateChapterName)
        .Operation("UpdateChapterNameDelayed", &TimeManager::UpdateChapterNameDelayed)
        .Operation("PlayOrdinaryMemory", &TimeManager::PlayOrdinaryMemory)
        .Operation("CountDown", &TimeManager::CountDown);
}

void TimeManager::OnCreate() {
    engine::GameObject* canvas = engine::Engine::Current().Find("Canvas");
    inputBlocker = canvas != nullptr ? canvas->FindChild("InputBlocker") : nullptr;
}

void TimeManager::OnFrame() {
    const LevelManager* level = LevelManager::Instance();
    if (level != nullptr && level->levelStarted && engine::Input::TouchCount() > 0) {
        // Touches during play set the flag too, but only the preview loop reads it, and CountDown
        // clears it before a new run.
        breakPreview = true;
    }
}

void TimeManager::StartChallenge() {
    Invoke("StartChallengeDelayed", 0.25f);
}

void TimeManager::StartChallengeDelayed() {
    LevelManager* level = LevelManager::Instance();
    if (level == nullptr) {
        Log::Error("StartChallenge: no level is being played");
        return;
    }
    // A second press of the start button must not run a second clock.
    if (countedLevel_.Get() == level) {
        Log::Debug("StartChallenge: the level's clock is already running");
        return;
    }
    // Remembering the level instead of a plain flag lets the clock start for the next level
    // without any reset.
    countedLevel_ = level;
    // Both branches end up in CountDown. With a previewTime of 0 its preview loop is skipped, but
    // OpenCloseAll is still called before and after a one-second wait.
    if (level->previewTime <= 0) {
        StartSequence(PlayOrdinaryMemory());
    } else {
        StartSequence(CountDown());
    }
}

void TimeManager::UpdateChapterName() {
    Invoke("UpdateChapterNameDelayed", 1.0f);
}

void TimeManager::UpdateChapterNameDelayed() {
    if (const ChallengeManager* challenge = ChallengeManager::Instance()) {
        SetLabelText(challengeName, challenge->GetChallengeInfo());
    }
}

void TimeManager::ShowChallengeInfo(std::string caption) {
    SetLabelText(challengeName, std::move(caption));
}

engine::Sequence TimeManager::PlayOrdinaryMemory() {
    StartSequence(CountDown());
    co_await engine::NextFrame{};
}

engine::Sequence TimeManager::CountDown() {
    // The clock belongs to the level it was started for; every wait may
    // outlive that level (the player leaves), so it is looked at afresh after
    // each one.
    const Handle<LevelManager> level(LevelManager::Instance());
    if (Live(level) == nullptr) {
        Log::Error("CountDown: no level is being played");
        co_return;
    }
    // A touch left over from earlier must not cut this preview short.
    breakPreview = false;
    // From here on, each way out of the sequence has to lift the block again, or the player could
    // not touch anything afterwards.
    SetInputBlocked(true);
    co_await engine::WaitSeconds{1};
    if (LevelManager* playing = Live(level)) {
        StartPreview(*playing);
    } else {
        SetInputBlocked(false);
        co_return;
    }
    co_await engine::WaitSeconds{1};
    // A touch is noticed only when the current one-second wait is over. If each count takes off
    // one, a previewTime of 3 shows 3, 2, 1 and 0 for a second each before the preview ends.
    while (Live(level) != nullptr && level->previewTime >= 1 && !breakPreview) {
        level->CountPreviewSecond();
        ShowNumber(previewTime, level->previewTime);
        Log::Debug("previewTime: " + std::to_string(level->previewTime));
        co_await engine::WaitSeconds{1};
    }
    if (LevelManager* playing = Live(level)) {
        EndPreview(*playing);
    } else {
        SetInputBlocked(false);
        co_return;
    }
    // Input stays blocked for another quarter second after the cards have been told to turn.
    co_await engine::WaitSeconds{0.25};
    SetInputBlocked(false);
    // The count comes before the wait, so the first second is taken off as soon as play begins,
    // and the final value stays visible for a second before the loop ends. A cleared levelStarted
    // also stops the clock, at the next check.
    while (Live(level) != nullptr && level->levelTime > 0 && level->levelStarted) {
        TickDown(*level);
        co_await engine::WaitSeconds{1};
    }
    // The caption returns however the clock ended, even when the level is gone. The times-up
    // window needs a level that is still live and has no time left, so stopping early with time
    // remaining does not open it.
    ShowCaptionPanel();
    if (const LevelManager* ended = Live(level); ended != nullptr && ended->levelTime <= 0) {
        SetObjectActive(timesUpWindow, true);
    }
}

void TimeManager::StartPreview(LevelManager& level) {
    level.StartPlay();
    CallOnLevel(level, "OpenCloseAll");
    SetPanelShown(challengeName, false);
    SetPanelShown(levelTime, false);
    SetPanelShown(previewTime, true);
    ShowNumber(previewTime, level.previewTime);
}

void TimeManager::EndPreview(LevelManager& level) {
    Log::Debug("previewTime's Up...");
    level.EndPreview();
    CallOnLevel(level, "OpenCloseAll");
    CallOnLevel(level, "AutoFlipTargetCard");
    if (ChallengeManager* challenge = ChallengeManager::Instance()) {
        challenge->ShowStart();
    }
    SetPanelShown(previewTime, false);
    // An earlier level may have left the text in the last-seconds red.
    ColourLevelTime(kPlayingColour);
    SetPanelShown(levelTime, true);
    ShowNumber(levelTime, WholeSeconds(level.levelTime));
}

void TimeManager::TickDown(LevelManager& level) {
    level.CountLevelSecond();
    // The test follows the count, so with steps of one the change from 11 to 10 already turns the
    // text red and ticks, and the change from 1 to 0 ticks as well.
    if (level.levelTime <= kLastSeconds) {
        ColourLevelTime(kLastSecondsColour);
        PlayTick();
    }
    ShowNumber(levelTime, WholeSeconds(level.levelTime));
}

void TimeManager::ShowCaptionPanel() {
    SetPanelShown(levelTime, false);
    SetPanelShown(previewTime, false);
    SetPanelShown(challengeName, true);
}

void TimeManager::ColourLevelTime(engine::Color32 colour) {
    for (const auto* text : {&levelTime, &levelTimeText}) {
        if (engine::Text* alive = text->Get()) {
            alive->color = colour;
        }
    }
}

void TimeManager::SetInputBlocked(bool blocked) {
    SetObjectActive(inputBlocker, blocked);
    Log::Debug(blocked ? "inputBlocker.SetActive (true)" : "inputBlocker.SetActive (false)");
}

void TimeManager::PlayTick() {
    if (auto* tick = gameObject().GetComponent<engine::AudioPlayer>()) {
        tick->Play();
    }
}

}  // namespace zintra
