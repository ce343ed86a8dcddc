/*
 * Checks how long the engine says it can go without a frame, and that skipping frames keeps time.
 * Each case sets up a wait on a Waiter and compares the answer: 0 asks for a frame at once, kNever
 * means that nothing will change by itself, and other values are the real seconds to the earliest
 * change. Waits in game time stretch with the time scale and stop at zero, while waits in real
 * time do not. Two more tests run a one-second clock on demand and pass a long idle time in one
 * go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/animation/Animation.h"
#include "platform/reflection/TypeDescription.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::Sequence;
using engine::Time;
using engine::WakePlan;

// Length of one fixture frame; it serves as the tolerance for the clocks and as the game time
// already spent when a test body starts.
constexpr double kPeriod = 1.0 / 60.0;
constexpr double kNever = WakePlan::kNever;

// Waits as a case asks, and counts the seconds its clock has ticked.
class Waiter : public Component {
public:
    int ticks = 0;

    Sequence WaitGameSeconds(double seconds) { co_await engine::WaitSeconds{seconds}; }
    Sequence WaitRealSeconds(double seconds) { co_await engine::WaitRealSeconds{seconds}; }
    Sequence WaitForever() {
        // A condition can turn true at any moment, so it has to be asked in each frame; this one
        // never does, which keeps the wait open.
        co_await engine::WaitUntil{[] { return false; }};
    }
    Sequence TickEverySecond() {
        for (;;) {
            co_await engine::WaitSeconds{1};
            ++ticks;
        }
    }
    // Invoke names it by the text listed in Describe. The cases only need a call that is pending,
    // so it does no work.
    void Nothing() {}

    static void Describe(engine::TypeDescription<Waiter>& d) {
        d.Operation("Nothing", &Waiter::Nothing);
    }
};

class FramesOnDemandTest : public testsupport::EngineFixture {
protected:
    FramesOnDemandTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        engine::GameObject* object = Engine().CreateObject("Waiter");
        waiter_ = object->AddComponent<Waiter>();
        object->AddComponent<engine::Animation>();
        // Runs the new object's first frame here, so that a case measures only what it arranges
        // itself.
        Frames(1);
    }

    Waiter* waiter_ = nullptr;
};

struct DemandCase {
    const char* name;
    std::function<void(Waiter&)> arrange;
    double expectedSeconds;
};

class FrameDemand : public FramesOnDemandTest, public testing::WithParamInterface<DemandCase> {};

TEST_P(FrameDemand, IsTheFirstMomentAnythingChangesWithoutInput) {
    GetParam().arrange(*waiter_);
    const double seconds = Engine().SecondsUntilFrameNeeded();
    // kNever is a marker and must match exactly; the other answers are computed and get a
    // tolerance.
    if (GetParam().expectedSeconds == kNever) {
        EXPECT_EQ(seconds, kNever);
    } else {
        EXPECT_NEAR(seconds, GetParam().expectedSeconds, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Waits, FrameDemand,
    testing::Values(
        DemandCase{"NothingWaits", [](Waiter&) {}, kNever},
        DemandCase{"DelayedCall", [](Waiter& w) { w.Invoke("Nothing", 2); }, 2},
        DemandCase{"DelayedCallAtHalfSpeed",
                   [](Waiter& w) {
                       // Two game seconds at half speed take 2 / 0.5 = 4 real seconds.
                       Time::SetTimeScale(0.5f);
                       w.Invoke("Nothing", 2);
                   },
                   4},
        DemandCase{"DelayedCallWhilePaused",
                   [](Waiter& w) {
                       // With game time stopped the two seconds never run out, so the pending call
                       // asks for no frame.
                       Time::SetTimeScale(0);
                       w.Invoke("Nothing", 2);
                   },
                   kNever},
        DemandCase{"GameTimeWait", [](Waiter& w) { w.StartSequence(w.WaitGameSeconds(1.5)); }, 1.5},
        DemandCase{"EarliestOfTwo",
                   [](Waiter& w) {
                       // The sooner of the two waits decides: 0.5 rather than 3.
                       w.Invoke("Nothing", 3);
                       w.StartSequence(w.WaitGameSeconds(0.5));
                   },
                   0.5},
        DemandCase{"RealTimeWaitWhilePaused",
                   [](Waiter& w) {
                       // The pause stops game time only, so the real second still runs down.
                       Time::SetTimeScale(0);
                       w.StartSequence(w.WaitRealSeconds(1));
                   },
                   1},
        DemandCase{"PolledCondition", [](Waiter& w) { w.StartSequence(w.WaitForever()); }, 0},
        DemandCase{"HeldTouch",
                   [](Waiter&) {
                       // The press alone asks for a frame, though no sequence or call waits.
                       engine::Input::PointerDown(1, {10, 10});
                   },
                   0},
        DemandCase{
            "ClipPlaying",
            [](Waiter& w) { w.gameObject().GetComponent<engine::Animation>()->Play("OpenCard"); },
            0},
        DemandCase{"ClipWhilePaused",
                   [](Waiter& w) {
                       // The clip moves with game time; paused, it shows the same picture in each
                       // frame and needs none.
                       Time::SetTimeScale(0);
                       w.gameObject().GetComponent<engine::Animation>()->Play("OpenCard");
                   },
                   kNever},
        DemandCase{"SceneLoadPending", [](Waiter&) { engine::Engine::Current().LoadScene("Menu"); },
                   0}),
    [](const testing::TestParamInfo<DemandCase>& info) { return std::string(info.param.name); });

TEST_F(FramesOnDemandTest, AClockSleepingBetweenItsSecondsKeepsTime) {
    waiter_->StartSequence(waiter_->TickEverySecond());
    const double start = Time::GameTime();
    // Ten seconds at sixty frames each would take about 600 frames. The limit of 20 leaves room
    // for two per tick.
    const int frames = RunOnDemand(10);
    EXPECT_EQ(waiter_->ticks, 10);
    EXPECT_NEAR(Time::GameTime() - start, 10, kPeriod);
    EXPECT_NEAR(Time::RealTime() - start, 10, kPeriod);
    EXPECT_LE(frames, 20) << "a frame for each second, not sixty";
}

TEST_F(FramesOnDemandTest, IdleTimeDropsThePhysicsStepsNobodyWaitedFor) {
    Engine().PassIdleTime(30);
    int steps = 0;
    // Takes the steps still owed until none is left. Thirty seconds hold 1500 steps of 0.02 s; at
    // most one may remain, although game time moves on by the full thirty.
    while (Time::TakePhysicsStep()) {
        ++steps;
    }
    EXPECT_LE(steps, 1);
    EXPECT_NEAR(Time::GameTime(), kPeriod + 30, 1e-9);
}

}  // namespace
