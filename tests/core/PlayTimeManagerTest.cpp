/*
 * Checks that the play-time recorder counts real seconds in a static counter and stores the count
 * at multiples of ten. The counter and the time scale outlive a single test, so the fixture resets
 * both.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/PlayTimeManager.h"
#include "core/Welkap.h"
#include "platform/Time.h"

namespace {

using zintra::PlayTimeManager;
using zintra::Welkap;

class PlayTimeManagerTest : public coretest::CoreFixture {
protected:
    PlayTimeManagerTest() { Welkap::sessionTime = 0; }
    ~PlayTimeManagerTest() override { engine::Time::SetTimeScale(1); }

    int Stored() const { return store_.GetInt("_sessionTime"); }
};

TEST_F(PlayTimeManagerTest, CountsRealSecondsAndStoresEveryTenth) {
    // A value left by an earlier session, which the recorder must replace with 0 when it starts.
    store_.SetInt("_sessionTime", 345);
    Create<PlayTimeManager>("PlayTimeManager");
    EXPECT_EQ(Welkap::sessionTime, 1);
    EXPECT_EQ(Stored(), 0);
    EXPECT_TRUE(log_.HasDebug("PlayTimeManager Active..."));

    struct Step {
        double seconds;
        int count;
        int stored;
    };
    // Seconds after the start, each checked a little past the whole second.
    for (const Step step : {Step{8.5, 9, 0}, Step{9.5, 10, 10}, Step{19.5, 20, 20}}) {
        SCOPED_TRACE(step.seconds);
        // The steps name absolute times, so the time already elapsed is taken off. The count is 1
        // at creation, hence 9 after 8.5 seconds and the first store of 10 after 9.5.
        Seconds(step.seconds - engine::Time::RealTime());
        EXPECT_EQ(Welkap::sessionTime, step.count);
        EXPECT_EQ(Stored(), step.stored);
    }
}

TEST_F(PlayTimeManagerTest, APausedGameStillCountsThePlayersTime) {
    Create<PlayTimeManager>("PlayTimeManager");
    engine::Time::SetTimeScale(0);
    Seconds(60.5);
    EXPECT_EQ(Welkap::sessionTime, 61);
    EXPECT_EQ(Stored(), 60);
}

// The second recorder neither restarts nor doubles the count, and the first outlives the scene
// load: 4.5 + 5.5 seconds give ten full seconds, plus the initial 1, which makes 11.
TEST_F(PlayTimeManagerTest, ASecondRecorderGoesAndTheCountContinues) {
    Create<PlayTimeManager>("PlayTimeManager");
    Seconds(4.5);
    Create<PlayTimeManager>("Later PlayTimeManager");
    EXPECT_TRUE(log_.HasDebug("Selfdestruct PlayTimeManager..."));
    Frames(1);
    EXPECT_EQ(Engine().Find("Later PlayTimeManager"), nullptr);
    ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
    Seconds(5.5);
    EXPECT_EQ(Welkap::sessionTime, 11);
    EXPECT_EQ(Stored(), 10);
    EXPECT_NE(PlayTimeManager::instance, nullptr);
}

}  // namespace
