/*
 * Drives coroutine sequences and delayed calls on components frame by frame, and reads their
 * effects back from a journal or counters. A sequence runs at once up to its first wait, and later
 * frames resume it when game time, a frame or a condition allows. Its life is tied to the owning
 * object: deactivating or destroying that object ends it and destroys its frame, which a guard
 * object inside the frame makes visible. Frame counts matter throughout, since the tests rely on
 * 60 frames per second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::NextFrame;
using engine::Sequence;
using engine::Time;
using engine::WaitSeconds;
using engine::WaitUntil;

// Sets a flag when its frame is destroyed, however the sequence ends.
struct Guard {
    bool* released;
    ~Guard() { *released = true; }
};

class Scripted : public Component {
public:
    std::vector<std::string> journal;
    bool gate = false;
    bool guardReleased = false;
    bool* releasedFlag = &guardReleased;  // may point outside, to outlive the component

    Sequence Waits() {
        journal.push_back("start");
        co_await WaitSeconds{0.5};
        journal.push_back("after 0.5 s");
        co_await NextFrame{};
        journal.push_back("next frame");
        co_await WaitUntil{[this] { return gate; }};
        journal.push_back("gate open");
    }

    Sequence Inner(int value) {
        co_await WaitSeconds{0.1};
        journal.push_back("inner " + std::to_string(value));
    }

    Sequence Outer() {
        co_await Inner(1);
        co_await Inner(2);
        journal.push_back("outer done");
    }

    // The guard is a local of the coroutine, so it lives in the suspended frame. The flag
    // therefore turns true when that frame is destroyed, even if the body is never resumed after
    // the wait.
    Sequence Guarded() {
        Guard guard{releasedFlag};
        co_await WaitSeconds{10};
        journal.push_back("never");
    }

    // Switches off its own object while its body is on the call stack. The frame can't be
    // destroyed at that moment, so the entry written after SetActive must still appear, and the
    // one after the next wait must not.
    Sequence DeactivatesItsOwnObject() {
        Guard guard{&guardReleased};
        co_await NextFrame{};
        gameObject().SetActive(false);
        journal.push_back("still running until it yields");
        co_await NextFrame{};
        journal.push_back("never");
    }

    // Never ends by itself. It writes before it waits, so starting it gives one tick at once and
    // each frame adds another.
    Sequence CountFrames() {
        for (;;) {
            journal.push_back("tick");
            co_await NextFrame{};
        }
    }
};

class SequenceTest : public testsupport::EngineFixture {
protected:
    Scripted& Make() {
        GameObject* object = Engine().CreateObject("Scripted");
        return *object->AddComponent<Scripted>();
    }
};

TEST_F(SequenceTest, WaitsInGameTimeFramesAndConditions) {
    Scripted& s = Make();
    s.StartSequence(s.Waits());
    EXPECT_EQ(s.journal, std::vector<std::string>{"start"}) << "runs at once to its first wait";
    // 29 frames are 29/60 = 0.483 s, just short of the wait, so only "start" is in the journal.
    Frames(29);
    EXPECT_EQ(s.journal.size(), 1u);
    Frames(1);
    EXPECT_EQ(s.journal.back(), "after 0.5 s") << "0.5 s is exactly 30 frames at 60 per second";
    Frames(1);
    EXPECT_EQ(s.journal.back(), "next frame");
    Frames(5);
    EXPECT_EQ(s.journal.back(), "next frame");
    // The gate is polled: five frames passed with it shut and changed nothing, and the first frame
    // after it opens lets the sequence run to its end.
    s.gate = true;
    Frames(1);
    EXPECT_EQ(s.journal.back(), "gate open");
    EXPECT_EQ(Engine().sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, AwaitsNestedSequencesInOrder) {
    Scripted& s = Make();
    s.StartSequence(s.Outer());
    // Only Inner(1) has finished here. Inner(2) is created when Outer resumes, so its own 0.1 s
    // begins then and the two waits add up to 0.2 s.
    Seconds(0.1);
    EXPECT_EQ(s.journal, std::vector<std::string>{"inner 1"});
    Seconds(0.1);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"inner 1", "inner 2", "outer done"}));
}

TEST_F(SequenceTest, TimeScaleZeroFreezesGameTimeButNotFrames) {
    Scripted& s = Make();
    s.StartSequence(s.Waits());
    s.StartSequence(s.CountFrames());
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "after 0.5 s"), 0);
    // One tick from the start plus one for each of the 120 frames. NextFrame ignores the time
    // scale, while WaitSeconds gets no nearer its end.
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "tick"), 121);
    Time::SetTimeScale(1);
    // The full 0.5 s is still needed, as the 120 frozen frames counted for nothing.
    Seconds(0.5);
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "after 0.5 s"), 1);
}

TEST_F(SequenceTest, DeactivationStopsForGoodAndReleasesTheFrame) {
    Scripted& s = Make();
    s.StartSequence(s.Guarded());
    s.gameObject().SetActive(false);
    EXPECT_TRUE(s.guardReleased);
    s.gameObject().SetActive(true);
    // Eleven seconds is longer than the 10 s wait, so a sequence that had merely been paused would
    // have written "never" by now.
    Seconds(11);
    EXPECT_TRUE(s.journal.empty()) << "reactivation does not resume it";
}

TEST_F(SequenceTest, DestructionOfTheOwnerStopsItsSequences) {
    Scripted& s = Make();
    bool released = false;
    // The component's own flag goes away with the component, so the guard is pointed at a local
    // that can still be read after the destruction.
    s.releasedFlag = &released;
    s.StartSequence(s.Guarded());
    Engine().Destroy(&s.gameObject());
    Frames(1);
    EXPECT_TRUE(released);
    EXPECT_EQ(Engine().sequences().RunningCount(), 0u);
}

TEST_F(SequenceTest, ASequenceThatDeactivatesItsOwnerFinishesItsStepThenStops) {
    Scripted& s = Make();
    s.StartSequence(s.DeactivatesItsOwnObject());
    // The first frame resumes the body and deactivates the object. The two more give a wrongly
    // surviving sequence the chance to write "never".
    Frames(3);
    EXPECT_EQ(s.journal, std::vector<std::string>{"still running until it yields"});
    EXPECT_TRUE(s.guardReleased);
}

TEST_F(SequenceTest, StartingOnAnInactiveObjectDoesNothing) {
    Scripted& s = Make();
    s.gameObject().SetActive(false);
    // Calling Waits() only creates the sequence. Its body would write "start" as soon as it ran,
    // so the empty journal shows that neither the call nor StartSequence ran it.
    s.StartSequence(s.Waits());
    EXPECT_TRUE(s.journal.empty());
    EXPECT_EQ(Engine().sequences().RunningCount(), 0u);
}

// Counts calls of its operations by name.
class Callee : public Component {
public:
    int calls = 0;
    int lastValue = 0;
    void Ping() { ++calls; }
    void Set(int value) { lastValue = value; }
    // These strings are the keys by which Invoke, CancelInvoke and SendMessage name an operation,
    // so they must match the ones used in the tests.
    static void Describe(engine::TypeDescription<Callee>& d) {
        d.Operation("Ping", &Callee::Ping).Operation("Set", &Callee::Set);
    }
};

TEST_F(SequenceTest, DelayedCallsRunInGameTimeAndCanBeCancelled) {
    auto* callee = Engine().CreateObject("C")->AddComponent<Callee>();
    callee->Invoke("Ping", 0.25f);
    callee->Invoke("Set", 0.25f, 7);
    EXPECT_TRUE(callee->IsInvoking("Ping"));
    Time::SetTimeScale(0);
    // 60 frames would cover the 0.25 s delay four times over, but at time scale 0 no game time
    // passes. The 15 frames below are exactly 0.25 s.
    Frames(60);
    EXPECT_EQ(callee->calls, 0);
    Time::SetTimeScale(1);
    Frames(15);
    EXPECT_EQ(callee->calls, 1);
    EXPECT_EQ(callee->lastValue, 7);
    callee->Invoke("Ping", 0.25f);
    callee->CancelInvoke("Ping");
    Seconds(1);
    EXPECT_EQ(callee->calls, 1);
}

TEST_F(SequenceTest, MessagesReachEveryComponentWithTheOperation) {
    GameObject* object = Engine().CreateObject("C");
    auto* first = object->AddComponent<Callee>();
    // Scripted describes no "Ping". A component without the operation is passed over, and the
    // message still counts as received because Callee has it.
    object->AddComponent<Scripted>();
    EXPECT_TRUE(object->SendMessage("Ping"));
    EXPECT_EQ(first->calls, 1);
    EXPECT_FALSE(object->SendMessage("Nothing"));
    EXPECT_TRUE(log_.HasError("SendMessage Nothing has no receiver"));
}

}  // namespace
