#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenge/ChallengeManager.h"
#include "core/ZintraInfo.h"
#include "level/LevelManager.h"
#include "level/TimeManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/reflection/Json.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace challengetest {

// Counts the sounds started, and plays nothing.
class CountingAudioDevice : public engine::AudioDevice {
public:
    Playback Play(const engine::Sound& sound) override {
        played.push_back(sound ? sound->path : std::string());
        return static_cast<Playback>(played.size());
    }
    bool IsPlaying(Playback) const override { return false; }
    void Stop(Playback) override {}

    std::vector<std::string> played;
};

// Outlives the engine, whose objects may still reach the settings while they go.
struct Services {
    engine::MemorySettingsStore settings;
    CountingAudioDevice audio;
};

// The challenge scene of the fixtures: a set-up object with the level
// container, the clock, the start, level-completed and challenge-completed
// panels, the times-up, pause and leave windows and the input blocker.
// Challenge templates: TWO_LEVELS, ONE_LEVEL, SHORT_LEVEL (12 s), NO_LEVELS;
// each level is a classic table of two pairs, played from the first second.
class ChallengeScene : protected Services, public testsupport::EngineFixture {
protected:
    ChallengeScene();
    ~ChallengeScene() override;

    // The player store as the launcher leaves it before the scene loads: the
    // challenge's record exists with one visit and was saved before that visit.
    zintra::ZintraInfo& StartPlayer(const std::string& realChallenge,
                                    const std::string& gameMode = "adults",
                                    const std::string& activeChallenge = "Bat Island - Chapter 7");
    // StartPlayer, then the scene, then its first frame (the set-up).
    void LoadChallenge(const std::string& realChallenge, const std::string& gameMode = "adults");

    zintra::ChallengeManager& Challenge();
    zintra::TimeManager& Clock();
    zintra::LevelManager& Level();
    engine::GameObject& Object(const std::string& path);
    const std::string& Label(const std::string& path);
    bool IsActive(const std::string& path);

    // Presses a control as the event system does: selects it, then clicks it.
    void Click(const std::string& path);
    // The start panel's button: hides the panel and starts the clock.
    void PressStart();
    // The level-completed panel's continue button.
    void PressNext();
    // Turns the card as a tap does: with one finger on the glass, through the
    // card's own handler.
    void TurnCard(engine::GameObject& card);
    // Plays the running level to its last pair: that many wrong pairs first,
    // then every pair, each attempt left to close before the next.
    void FinishLevel(int misses = 0);
    // The whole of one adults level: start, finish, continue.
    void PlayLevel(int misses = 0);

    // The record of the active challenge as stored in the settings, or null.
    engine::Json StoredChallengeRecord(const std::string& alias = "Bat Island - Chapter 7");
};

}  // namespace challengetest
