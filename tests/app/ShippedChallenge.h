#pragma once

#include <functional>
#include <string>

#include "platform/reflection/Json.h"
#include "platform/services/Advertising.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace apptest {

// Outlive the engine, whose objects may still reach them while they go.
struct ShippedChallengeServices {
    engine::MemorySettingsStore store;
    // Holds the challenge templates a test writes.
    test_support::TempDirectory ownTemplates;
};

// The real menu and challenge scenes over the built assets, as the game runs
// them, playing challenges of the test's own made of shipped levels.
class ShippedChallenge : protected ShippedChallengeServices, public testsupport::EngineFixture {
protected:
    // Ads through the given service, when one is given.
    explicit ShippedChallenge(engine::Advertising* ads = nullptr);
    ~ShippedChallenge() override;

    // A challenge template of one shipped level; `loader` holds further
    // values of its level loader, such as {"cardType": ["Smiley"]}.
    void WriteChallenge(const std::string& name, const std::string& level,
                        const engine::Json& loader = engine::Json::object());
    // Starts the challenge from the menu up to its first level's start panel,
    // opened; false, with a test failure, when the start button never shows.
    bool OpenStartPanel(const std::string& challenge);
    // The same, then presses the start button.
    bool StartFirstLevel(const std::string& challenge);
    // Frames until the condition holds; false when it still fails after that
    // much game time at time scale 1.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    bool IsShown(const std::string& path) { return Engine().Find(path) != nullptr; }

    engine::UiDriver driver;
};

}  // namespace apptest
