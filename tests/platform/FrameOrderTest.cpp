/*
 * Fixes the order of the steps inside one engine frame and the phases a touch passes through from
 * frame to frame. Stage writes a word into the journal at each of its steps and the drawer adds
 * "draw", so a test can compare the whole sequence. The journal is shared by the file and is
 * cleared before each test of the fixture. The touch test drives the static Input without an
 * engine and resets it before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::Sequence;

std::vector<std::string> journal;

class Stage : public Component {
public:
    Sequence Resumes() {
        for (;;) {
            // The wait comes first, so the sequence started in the first frame writes its first
            // word in the second.
            co_await engine::NextFrame{};
            journal.push_back("sequence");
        }
    }

protected:
    void OnFirstFrame() override {
        journal.push_back("first");
        StartSequence(Resumes());
    }
    void OnPhysicsStep() override { journal.push_back("physics"); }
    void OnFrame() override {
        journal.push_back(engine::Input::TouchCount() > 0 ? "frame with touch" : "frame");
    }
    void OnLatePass() override { journal.push_back("late"); }
    void OnDestroy() override { journal.push_back("destroy"); }
};

class FrameOrderTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        journal.clear();
        Engine().SetDrawer([](const engine::GameObject&) { journal.push_back("draw"); });
    }
};

TEST_F(FrameOrderTest, OneFrameRunsItsStagesInOrder) {
    Engine().CreateObject("S")->AddComponent<Stage>();
    // Never released, so both frames see the touch. The first row below is frame one, the second
    // is frame two, each with one physics step of 0.02 s.
    engine::Input::PointerDown(1, {10, 10});
    Engine().RunFrame(0.02);
    Engine().RunFrame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "first", "physics", "frame with touch", "late", "draw",  //
                           "physics", "frame with touch", "sequence", "late", "draw"}));
}

TEST_F(FrameOrderTest, PhysicsStepsFollowGameTimeInFixedSteps) {
    Engine().CreateObject("S")->AddComponent<Stage>();
    auto count = [] { return std::count(journal.begin(), journal.end(), "physics"); };
    Engine().RunFrame(0.05);
    EXPECT_EQ(count(), 2) << "0.05 s holds two steps of 0.02 s";
    // 0.05 s left 0.01 s over after two steps; another 0.01 s completes the third.
    Engine().RunFrame(0.01);
    EXPECT_EQ(count(), 3) << "the remainder carries over";
    // At scale zero game time stands still, so a full real second adds no step.
    engine::Time::SetTimeScale(0);
    Engine().RunFrame(1.0);
    EXPECT_EQ(count(), 3);
}

TEST_F(FrameOrderTest, DestructionComesAfterDrawing) {
    auto* object = Engine().CreateObject("S");
    object->AddComponent<Stage>();
    // Gets the first frame over with; the journal is then cleared to hold only the frame that
    // destroys the object.
    Engine().RunFrame(0.001);
    journal.clear();
    Engine().Destroy(object);
    Engine().RunFrame(0.001);
    EXPECT_EQ(journal.back(), "destroy");
    EXPECT_EQ(journal[journal.size() - 2], "draw");
}

TEST(InputTest, ATouchCountsInTheFrameItEndsAndAQuickTapSpansTwoFrames) {
    using engine::Input;
    using engine::TouchPhase;
    Input::Reset();
    Input::PointerDown(0, {5, 5});
    // Pressed and released before any frame begins. The press shows in the first frame, the
    // release in the second, and the third has no touch left.
    Input::PointerUp(0, {5, 5});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::PointerDown(3, {1, 1});
    Input::BeginFrame();
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerMove(3, {2, 2});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vec2{2, 2}));
    Input::Reset();
}

}  // namespace
