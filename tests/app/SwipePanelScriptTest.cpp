/*
 * Plays finger scripts on the shipped menu to check the panel that a swipe brings in and its quit
 * window. Each test first runs the shared script that opens that window, then presses Quit or
 * Cancel and reads the outcome from the counting activity, the store, the log and SwipeManager.
 * Later scripts carry on from the state earlier ones left, so the order of the Run calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameSetup.h"
#include "app/ScriptRunner.h"
#include "core/Welkap.h"
#include "menu/SwipeManager.h"
#include "platform/services/Activity.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/EngineFixture.h"

namespace {

using zintra::Welkap;

// The swipe travels 900 to the right in 0.2 seconds and drifts only 50 vertically. The waits give
// the panel and the window time to arrive before the next step.
constexpr const char* kBringInAndOpenQuit = R"(wait 1
swipe 100 1500 1000 1550 0.2
wait 1
tap Canvas/SwipePanel/Panel Buttons/Quit
wait 1
)";

// Stands in for the platform's activity and only counts the requests, so the test process keeps
// running after a quit.
class CountingActivity : public engine::Activity {
public:
    void MoveTaskToBack(bool /*nonRoot*/) override { ++movedToBack; }
    void Finish() override { ++finished; }
    int movedToBack = 0;
    int finished = 0;
};

// Outlive the engine.
struct GameServices {
    engine::MemorySettingsStore store;
    CountingActivity activity;
};

// The shipped menu after its first run, driven by scripts as
// `zintra --headless --script` drives it.
class SwipePanelScriptTest : protected GameServices, public testsupport::EngineFixture {
protected:
    SwipePanelScriptTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        zintra::RegisterAllComponents();
        Engine().SetSettings(&store);
        Engine().SetActivity(&activity);
        // Has to be stored before the menu loads, so that it opens as after a completed first run.
        store.SetString("_Tutorial", "OK");
        EXPECT_TRUE(Engine().LoadSceneNow("Menu"));
    }
    ~SwipePanelScriptTest() override {
        engine_.reset();
        // The flag is static and outlives the engine; left true, it would reach the next test in
        // this process.
        Welkap::quitting = false;
    }

    void Run(const char* text) {
        const zintra::ParsedScript script = zintra::ParseScript(text);
        // A fatal failure leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(script.ok()) << script.error;
        EXPECT_EQ(zintra::RunScript(Engine(), script), 0);
    }

    int QuitLines() const {
        return static_cast<int>(
            std::count(log_.debug.begin(), log_.debug.end(), "Application.Quit"));
    }
};

TEST_F(SwipePanelScriptTest, QuittingFromTheSwipePanelStoresThePlayTimeAndLeaves) {
    Run(kBringInAndOpenQuit);
    ASSERT_NE(Engine().Find("Canvas/SwipePanel/Quit Window/Panel"), nullptr);
    // Quit is pressed twice on purpose: the counts of 1 below show that the second press does not
    // quit again.
    Run("tap Canvas/SwipePanel/Quit Window/Panel/Buttons/Quit\n"
        "tap Canvas/SwipePanel/Quit Window/Panel/Buttons/Quit\n"
        "wait 2\n");
    EXPECT_EQ(activity.finished, 1);
    EXPECT_EQ(activity.movedToBack, 1);
    EXPECT_EQ(QuitLines(), 1);
    // The store began without a total, so after one session the total equals that session's time.
    EXPECT_EQ(store.GetInt("_PlayTimeTotal"), store.GetInt("_sessionTime"));
    EXPECT_FALSE(zintra::SwipeManager::instance->visiblePanel);
}

TEST_F(SwipePanelScriptTest, CancelClosesTheQuitWindowAndALeftSwipeTakesThePanelOut) {
    Run(kBringInAndOpenQuit);
    Run("tap Canvas/SwipePanel/Quit Window/Panel/Buttons/Cancel\nwait 1\n");
    // The window was found while open, so null here means that it is closed.
    EXPECT_EQ(Engine().Find("Canvas/SwipePanel/Quit Window"), nullptr);
    EXPECT_TRUE(zintra::SwipeManager::instance->visiblePanel);
    Run("swipe 1000 1500 100 1450 0.2\nwait 1\n");
    EXPECT_FALSE(zintra::SwipeManager::instance->visiblePanel);
    // Position 0 is where the panel rests once it is out of view.
    EXPECT_EQ(Engine().Find("Canvas/SwipePanel")->rect().position.x, 0);
    EXPECT_EQ(activity.finished, 0);
}

}  // namespace
