/*
 * Drives the menu and challenge scenes for tests: it writes a challenge template to a temporary
 * folder, starts it from the menu and runs frames until its start button can be pressed. The
 * constructor readies the engine and loads the menu, so a test writes its template and then calls
 * StartFirstLevel or OpenStartPanel.
 */
#include "app/ShippedChallenge.h"

#include <fstream>

#include "app/GameSetup.h"
#include "challenge/ChallengeStart.h"

namespace apptest {
namespace {

constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";

}  // namespace

ShippedChallenge::ShippedChallenge(engine::Advertising* ads)
    : EngineFixture({ZINTRA_BUILT_ASSETS, ownTemplates.Path()}),
      driver(Engine(), [this] { Frames(1); }) {
    zintra::RegisterAllComponents();
    Engine().SetSettings(&store);
    if (ads != nullptr) {
        Engine().SetAdvertising(ads);
    }
    store.SetString("_Tutorial", "OK");  // past the first run
    EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
}

ShippedChallenge::~ShippedChallenge() {
    // The engine goes while the driver, the store and the template folder still exist.
    engine_.reset();
}

void ShippedChallenge::WriteChallenge(const std::string& name, const std::string& level,
                                      const engine::Json& loader) {
    // The innermost braces make an object and the next pair an array, so each list holds one
    // entry.
    engine::Json values = {{"type", "LevelLoader"},
                           {"levelList", {{{"template", level}}}},
                           {"deckList", {{{"template", "Decks/Animals"}}}}};
    // Values given by the test win over these defaults, and a list is replaced whole rather than
    // merged: a "deckList" in `loader` drops the animal deck.
    values.update(loader);
    const engine::Json challenge = {{"name", name}, {"components", {values}}};
    std::filesystem::create_directories(ownTemplates.Path() / "templates");
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(ownTemplates.Path() / "templates" / (name + ".json")) << challenge.dump(2);
}

bool ShippedChallenge::OpenStartPanel(const std::string& challenge) {
    EXPECT_TRUE(zintra::StartChallenge(challenge));
    if (!RunUntil([this] { return IsShown(kStartButton); }, 3)) {
        ADD_FAILURE() << "the start button of " << challenge << " never shows";
        return false;
    }
    // Once its panel has finished opening, as a player would see it.
    Seconds(0.5);
    return true;
}

bool ShippedChallenge::StartFirstLevel(const std::string& challenge) {
    return OpenStartPanel(challenge) && driver.Tap(kStartButton);
}

bool ShippedChallenge::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Counts frames at 60 a second: 3 seconds allow 180 frames, with the condition tested before
    // each and once more after the last.
    for (int frame = static_cast<int>(seconds * 60); frame > 0; --frame) {
        if (condition()) {
            return true;
        }
        Frames(1);
    }
    return condition();
}

}  // namespace apptest
