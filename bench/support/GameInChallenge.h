#pragma once

#include <string>
#include <string_view>

#include "app/GameSetup.h"
#include "challenge/ChallengeStart.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/settings/MemorySettingsStore.h"

namespace benchsupport {

// The game as the command line starts it on a challenge, over an in-memory
// store, with its log silenced; the challenge scene loads in the first frame.
class GameInChallenge {
public:
    explicit GameInChallenge(const std::string& challenge)
        : engine_(engine::Engine::Config{{ZINTRA_BUILT_ASSETS}}) {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        zintra::RegisterAllComponents();
        engine_.SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");  // past the first run
        started_ = engine_.LoadSceneNow("Menu") && zintra::StartChallenge(challenge);
    }
    ~GameInChallenge() { engine::Log::SetSink({}); }
    GameInChallenge(const GameInChallenge&) = delete;
    GameInChallenge& operator=(const GameInChallenge&) = delete;

    engine::Engine& engine() { return engine_; }
    // False when the menu or the challenge could not be started.
    bool started() const { return started_; }

private:
    engine::MemorySettingsStore store_;
    engine::Engine engine_;
    bool started_ = false;
};

}  // namespace benchsupport
