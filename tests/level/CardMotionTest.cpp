/*
 * Drives the two card movers, TweenSquare and RotateCards, in steps of the physics clock and
 * checks where they put the cards. Both act on a layout object with the cards as its children, and
 * both read the level: its started and preview flags decide whether anything moves, and its hit
 * count decides the direction. Most tests therefore create a running level first, then a layout,
 * then add the mover and advance time. The last part compares what the drawer sees between physics
 * steps with the state that logic sees, using a second table without smoothing as the reference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/LevelComponents.h"
#include "level/LevelManager.h"
#include "level/RotateCards.h"
#include "level/TweenSquare.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using zintra::LevelManager;
using zintra::RotateCards;
using zintra::TweenSquare;

class CardMotionTest : public testsupport::EngineFixture {
protected:
    // Registered by name before any is added by type, as the game does.
    CardMotionTest() { zintra::RegisterLevelComponents(); }
    // Releases the engine here, before the base fixture's own destructor runs.
    ~CardMotionTest() override { engine_.reset(); }

    // A live level controller whose level runs after its preview.
    LevelManager* RunningLevel() {
        // The hit count is left at its starting value, so tests that don't set it see the
        // clockwise square path.
        LevelManager* level = Engine().CreateObject("Level")->AddComponent<LevelManager>();
        level->levelStarted = true;
        level->previewEnded = true;
        return level;
    }

    // Children are created in list order, so child i starts at cards[i]. The name matters for
    // RotateCards, which turns "Cards" and "Ring" in opposite directions.
    GameObject* MovingLayout(const std::string& name, const std::vector<Vec3>& cards) {
        GameObject* layout = Engine().CreateObject(name);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            Engine().CreateObject("Card " + std::to_string(i), layout)->rect().position = cards[i];
        }
        return layout;
    }

    // One physics step per call: frames of exactly one step's length.
    void PhysicsSteps(int count) {
        // A frame of another length could hold no step or several, and the exact positions
        // expected below would no longer follow from the count.
        for (int i = 0; i < count; ++i) {
            Engine().RunFrame(engine::Time::kPhysicsStep);
        }
    }

    // Leaves out z, so tests that care about depth compare the full position themselves.
    static Vec2 At(const GameObject* layout, int child) {
        const Vec3& p = layout->GetChild(child)->rect().position;
        return {p.x, p.y};
    }
};

// ---------------------------------------------------------------------------
// When the cards move.

struct Gate {
    const char* when;
    // When false no level is created at all, and the next three fields go unused.
    bool controllerLive;
    bool levelStarted;
    // Reaching zero is not enough to start the motion; previewEnded has to be set too, as the
    // "PreviewShowingZero" case shows.
    int previewTime;
    bool previewEnded;
    bool moves;
};

class CardMotionGateTest : public CardMotionTest, public testing::WithParamInterface<Gate> {
protected:
    void SetUpLevel() {
        const Gate& gate = GetParam();
        if (gate.controllerLive) {
            // Starts from a running level and then overwrites its flags with those of the case.
            LevelManager* level = RunningLevel();
            level->levelStarted = gate.levelStarted;
            level->previewTime = gate.previewTime;
            level->previewEnded = gate.previewEnded;
        }
    }
};

TEST_P(CardMotionGateTest, SquarePathMovesOnlyWhileTheLevelRunsAfterItsPreview) {
    SetUpLevel();
    GameObject* layout = MovingLayout("Cards", {{-400, 400, 0}});
    layout->AddComponent<TweenSquare>();
    PhysicsSteps(10);
    // Ten steps of 6 units cover 60, from -400 to -340.
    EXPECT_EQ(At(layout, 0).x, GetParam().moves ? -340 : -400);
}

TEST_P(CardMotionGateTest, RotationTurnsOnlyWhileTheLevelRunsAfterItsPreview) {
    SetUpLevel();
    GameObject* layout = MovingLayout("Cards", {{0, 0, 0}});
    layout->AddComponent<RotateCards>();
    // 150 steps are 3 s, a second more than the delay before turning, so a table that stands still
    // is held by the level's state. The 30 degrees or so it can turn in that second stay well
    // short of a full circle.
    PhysicsSteps(150);
    EXPECT_EQ(layout->rect().rotation != 0, GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(LevelStates, CardMotionGateTest,
                         testing::Values(Gate{"NoLevel", false, false, 0, false, false},
                                         Gate{"BeforeTheStart", true, false, 4, false, false},
                                         Gate{"DuringThePreview", true, true, 3, false, false},
                                         Gate{"PreviewShowingZero", true, true, 0, false, false},
                                         Gate{"AfterThePreview", true, true, 0, true, true}),
                         [](const testing::TestParamInfo<Gate>& info) {
                             return std::string(info.param.when);
                         });

TEST_F(CardMotionTest, MotionStopsWhenTheLevelIsComplete) {
    LevelManager* level = RunningLevel();
    GameObject* layout = MovingLayout("Cards", {{-400, 400, 0}});
    layout->AddComponent<TweenSquare>();
    PhysicsSteps(2);
    level->levelStarted = false;
    PhysicsSteps(5);
    // Two steps of 6 units were made before the stop, and the five after it add nothing.
    EXPECT_EQ(At(layout, 0), (Vec2{-388, 400}));
}

// ---------------------------------------------------------------------------
// The square path.

TEST_F(CardMotionTest, SquarePathRunsSixUnitsAStepAndLandsOnTheCorner) {
    RunningLevel();
    GameObject* layout = MovingLayout("Cards", {{-400, 400, 0}});
    layout->AddComponent<TweenSquare>();
    PhysicsSteps(1);
    EXPECT_EQ(At(layout, 0), (Vec2{-394, 400}));
    // With the first step this makes 133 steps, or 798 units, which leaves 2 to the corner. The
    // next step ends on the corner exactly; its spare 4 units are not carried down the right side.
    PhysicsSteps(132);
    EXPECT_EQ(At(layout, 0), (Vec2{398, 400}));
    PhysicsSteps(1);
    EXPECT_EQ(At(layout, 0), (Vec2{400, 400})) << "the corner was nearer than a step";
    PhysicsSteps(1);
    EXPECT_EQ(At(layout, 0), (Vec2{400, 394})) << "down the right side next";
}

TEST_F(CardMotionTest, EachHitReversesTheSquarePath) {
    LevelManager* level = RunningLevel();
    // One child on the top edge and one on the left, so that a reversal shows on both axes.
    GameObject* layout = MovingLayout("Cards", {{0, 400, 0}, {-400, 0, 0}});
    layout->AddComponent<TweenSquare>();
    PhysicsSteps(1);
    EXPECT_EQ(At(layout, 0), (Vec2{6, 400})) << "clockwise along the top";
    EXPECT_EQ(At(layout, 1), (Vec2{-400, 6})) << "clockwise up the left side";
    // An odd hit count runs the path anticlockwise. Two steps lead from 6 through 0 to -6, and the
    // second hit then brings the children back to 0.
    level->hits = 1;
    PhysicsSteps(2);
    EXPECT_EQ(At(layout, 0), (Vec2{-6, 400}));
    EXPECT_EQ(At(layout, 1), (Vec2{-400, -6}));
    level->hits = 2;
    PhysicsSteps(1);
    EXPECT_EQ(At(layout, 0), (Vec2{0, 400}));
    EXPECT_EQ(At(layout, 1), (Vec2{-400, 0}));
}

TEST_F(CardMotionTest, CornersTurnTheChildIntoTheNextEdge) {
    struct Case {
        Vec2 at;
        bool anticlockwise;
        Vec2 towards;
    };
    // The first four rows go round clockwise and the next four go the other way. A child standing
    // on a corner must be sent to the next one, never to the corner it is on, or it would stop
    // there.
    const Case cases[] = {
        {{-400, 400}, false, {400, 400}},
        {{400, 400}, false, {400, -400}},
        {{400, -400}, false, {-400, -400}},
        {{-400, -400}, false, {-400, 400}},
        {{-400, 400}, true, {-400, -400}},
        {{-400, -400}, true, {400, -400}},
        {{400, -400}, true, {400, 400}},
        {{400, 400}, true, {-400, 400}},
        // Off the path.
        {{10, 20}, true, {400, 400}},
        {{10, 20}, false, {-400, 400}},
    };
    // No level is needed here, because NextCorner takes position and direction as arguments.
    const auto* tween = Engine().CreateObject("Cards")->AddComponent<TweenSquare>();
    for (const Case& c : cases) {
        EXPECT_EQ(tween->NextCorner(c.at, c.anticlockwise), c.towards)
            << c.at.x << "," << c.at.y << (c.anticlockwise ? " anticlockwise" : " clockwise");
    }
}

TEST_F(CardMotionTest, AChildOffThePathHeadsForTheTopCornerOfItsDirection) {
    LevelManager* level = RunningLevel();
    // Odd, so the direction is anticlockwise and the target is (400, 400). From (100, 0) that is
    // 300 across and 400 up, a distance of 500, so a step of 6 splits into 0.6 and 0.8 of its
    // length.
    level->hits = 3;
    GameObject* layout = MovingLayout("Cards", {{100, 0, 0}});
    layout->AddComponent<TweenSquare>();
    PhysicsSteps(1);
    // 6 units along the diagonal to (400, 400): 3.6 across and 4.8 up.
    EXPECT_NEAR(At(layout, 0).x, 103.6f, 1e-4f);
    EXPECT_NEAR(At(layout, 0).y, 4.8f, 1e-4f);
}

TEST_F(CardMotionTest, TheFirstStepSnapsChildrenToWholeUnitsHalfToEven) {
    RunningLevel();
    GameObject* layout = MovingLayout("Cards", {{2.5f, 3.5f, 7}, {-2.5f, 1.4999f, 0}});
    // Speed zero keeps travel out of the result, so any change comes from the snapping.
    layout->AddComponent<TweenSquare>()->speed = 0;
    PhysicsSteps(1);
    // Halves go to the even neighbour: 2.5 becomes 2 while 3.5 becomes 4. The depth of 7 is reset
    // to 0 as well.
    EXPECT_EQ(layout->GetChild(0)->rect().position, (Vec3{2, 4, 0}));
    EXPECT_EQ(layout->GetChild(1)->rect().position, (Vec3{-2, 1, 0}));
    // Put back between whole units after the first step, to show that later steps leave such a
    // position alone.
    layout->GetChild(0)->rect().position = {0.5f, 0.5f, 0};
    PhysicsSteps(1);
    EXPECT_EQ(layout->GetChild(0)->rect().position, (Vec3{0.5f, 0.5f, 0})) << "only once";
}

TEST_F(CardMotionTest, MotionFollowsPhysicsStepsNotFrames) {
    RunningLevel();
    GameObject* layout = MovingLayout("Cards", {{-400, 400, 0}});
    layout->AddComponent<TweenSquare>();
    // A physics step is 0.02 s and this frame about 0.0167 s. Two frames make 0.0333 s, which
    // holds one step and carries 0.0133 s over; the 0.1 s frame then raises that to 0.1133 s,
    // enough for five steps or 30 units.
    Engine().RunFrame(1.0 / 60.0);
    EXPECT_EQ(At(layout, 0).x, -400) << "a short frame holds no physics step";
    Engine().RunFrame(1.0 / 60.0);
    EXPECT_EQ(At(layout, 0).x, -394);
    Engine().RunFrame(0.1);
    EXPECT_EQ(At(layout, 0).x, -364) << "one long frame, five steps";

    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(At(layout, 0).x, -364) << "paused";
    // The scale is set through a static call, so it is put back to 1 rather than left at zero.
    engine::Time::SetTimeScale(1);
}

// ---------------------------------------------------------------------------
// Rotation.

TEST_F(CardMotionTest, RotationWaitsTwoSecondsOfPlay) {
    LevelManager* level = RunningLevel();
    level->previewEnded = false;
    GameObject* layout = MovingLayout("Cards", {{0, 0, 0}});
    layout->AddComponent<RotateCards>();
    // Three seconds, longer than the whole delay: if the preview counted, the table would be
    // turning by the first check.
    PhysicsSteps(150);  // the preview does not count
    level->previewEnded = true;
    // The two seconds are 100 steps. 95 stay below that and 105 go past it, which leaves five
    // steps of margin on either side.
    PhysicsSteps(95);
    EXPECT_EQ(layout->rect().rotation, 0);
    PhysicsSteps(10);
    EXPECT_NE(layout->rect().rotation, 0);
}

TEST_F(CardMotionTest, RotationDirectionByHitsAndName) {
    struct Case {
        const char* name;
        int hits;
        // 0.6 degrees a step is 30 degrees a second at 50 steps. "Cards" turns in the positive
        // direction after an odd number of hits, "Ring" after an even one.
        float degreesPerStep;
    };
    const Case cases[] = {
        {"Cards", 1, 0.6f}, {"Cards", 0, -0.6f}, {"Ring", 1, -0.6f}, {"Ring", 2, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(c.hits) + " hits");
        LevelManager* level = RunningLevel();
        level->hits = c.hits;
        GameObject* layout = MovingLayout(c.name, {{0, 0, 0}});
        layout->AddComponent<RotateCards>();
        // Past the delay of 100 steps, so the table is already turning and the next step can be
        // measured alone.
        PhysicsSteps(105);
        const float before = layout->rect().rotation;
        PhysicsSteps(1);
        EXPECT_NEAR(layout->rect().rotation - before, c.degreesPerStep, 1e-4f);
        // One more hit changes odd to even or back, so the following step undoes the measured one.
        level->hits += 1;
        PhysicsSteps(1);
        EXPECT_NEAR(layout->rect().rotation - before, 0, 1e-4f) << "reversed by the hit";
        // Level and layout both go, and the frame lets the removal take effect, so the next case
        // starts with a single level and a single table.
        Engine().Destroy(&level->gameObject());
        Engine().Destroy(layout);
        Frames(1);
    }
}

TEST_F(CardMotionTest, ChildrenStayUprightOnTheScreen) {
    RunningLevel();
    GameObject* table = Engine().CreateObject("Table");
    // The parent's own tilt has to be cancelled too. With the table at 10 and the layout at -6
    // degrees, each card must stand at -4 for the sum to be zero.
    table->rect().rotation = 10;
    GameObject* upright = MovingLayout("Cards", {{0, 0, 0}, {50, 0, 0}});
    upright->SetParent(table);
    upright->AddComponent<RotateCards>();
    GameObject* free = MovingLayout("Ring", {{0, 0, 0}});
    free->GetChild(0)->rect().rotation = 5;
    // Without the upright setting the child's rotation is left as it was, so it keeps its 5
    // degrees and turns along with the layout.
    free->AddComponent<RotateCards>()->faceUpWhileRotating = false;
    PhysicsSteps(110);

    ASSERT_NE(upright->rect().rotation, 0);
    for (int i = 0; i < upright->ChildCount(); ++i) {
        const float onScreen = table->rect().rotation + upright->rect().rotation +
                               upright->GetChild(i)->rect().rotation;
        EXPECT_NEAR(onScreen, 0, 1e-4f);
    }
    EXPECT_EQ(free->GetChild(0)->rect().rotation, 5);
}

TEST_F(CardMotionTest, RotationIsFrozenAtTimeScaleZero) {
    RunningLevel();
    GameObject* layout = MovingLayout("Cards", {{0, 0, 0}});
    layout->AddComponent<RotateCards>();
    PhysicsSteps(110);
    const float before = layout->rect().rotation;
    // The table is already turning here, so what is tested is a freeze in mid-motion and not the
    // initial delay.
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(layout->rect().rotation, before);
    engine::Time::SetTimeScale(1);
}

// ---------------------------------------------------------------------------
// Drawing between physics steps.

// What a moving table looks like to the drawer at 60 frames a second, and what
// logic sees: a card's position and the table's turn, frame by frame.
struct Seen {
    // The square path changes the card's position and the turning changes the layout's rotation,
    // so both are recorded to let the same checks serve either mover.
    Vec3 position;
    float rotation;
};

struct SmoothCase {
    const char* mover;
    std::function<void(GameObject&)> add;
};

class SmoothMotionTest : public CardMotionTest, public testing::WithParamInterface<SmoothCase> {
protected:
    // Drawn and logic states over that many frames, from a running table.
    void Watch(int frames) {
        RunningLevel();
        GameObject* layout = MovingLayout("Cards", {{-400, 400, 0}});
        GetParam().add(*layout);
        // The same table, never drawn smoothed: what logic alone makes of it.
        GameObject* twin = MovingLayout("Cards", {{-400, 400, 0}});
        GetParam().add(*twin);
        // Must follow the adding of the mover. The twin still moves by the same steps, but its
        // transforms are no longer touched for drawing.
        Engine().motionSmoothing().Unfollow(*twin);
        Seconds(2.5);  // past the turn's delay
        const GameObject* card = layout->GetChild(0);
        // The drawer runs inside the frame, while the logic state is read after it, so entry i of
        // both lists belongs to the same frame.
        Engine().SetDrawer([&](const GameObject&) {
            drawn_.push_back({card->rect().position, layout->rect().rotation});
        });
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            logic_.push_back({card->rect().position, layout->rect().rotation});
            unsmoothed_.push_back({twin->GetChild(0)->rect().position, twin->rect().rotation});
        }
        // The drawer refers to local variables of this function and must be removed before they go
        // out of scope.
        Engine().SetDrawer({});
    }

    std::vector<Seen> drawn_;
    std::vector<Seen> logic_;
    std::vector<Seen> unsmoothed_;
};

TEST_P(SmoothMotionTest, AMovingTableRepeatsNoFrame) {
    Watch(60);
    // One drawing per frame, which the index-by-index comparisons rely on.
    ASSERT_EQ(drawn_.size(), 60u);
    int logicRepeats = 0;
    for (std::size_t i = 1; i < drawn_.size(); ++i) {
        const bool drawnSame = drawn_[i].position == drawn_[i - 1].position &&
                               drawn_[i].rotation == drawn_[i - 1].rotation;
        EXPECT_FALSE(drawnSame) << "frame " << i << " shows the previous frame again";
        logicRepeats += logic_[i].position == logic_[i - 1].position &&
                        logic_[i].rotation == logic_[i - 1].rotation;
    }
    // One second holds 60 frames but 50 steps, so ten frames bring no step. The first frame has no
    // predecessor to compare with, which leaves at least nine repeats.
    EXPECT_GE(logicRepeats, 9) << "logic stays on 50 physics steps a second: one frame in six "
                                  "holds no step";
}

TEST_P(SmoothMotionTest, DrawsBetweenTheLastTwoPhysicsStatesAndLeavesLogicOnThem) {
    Watch(30);
    for (std::size_t i = 1; i < drawn_.size(); ++i) {
        // Within one physics step of the logic state: 0.6 degrees, 6 units.
        EXPECT_NEAR(drawn_[i].rotation, logic_[i].rotation, 0.6f + 1e-4f) << "frame " << i;
        EXPECT_NEAR(drawn_[i].position.x, logic_[i].position.x, 6 + 1e-4f) << "frame " << i;
    }
    for (std::size_t i = 0; i < logic_.size(); ++i) {
        // Exact equality is intended: drawing may shift the table for the moment of the frame, but
        // logic must find the very values it would have without smoothing.
        EXPECT_EQ(logic_[i].position, unsmoothed_[i].position) << "frame " << i;
        EXPECT_EQ(logic_[i].rotation, unsmoothed_[i].rotation) << "frame " << i;
    }
}

// Each case adds one mover to whichever layout it is given, so Watch can equip the table and its
// twin alike.
INSTANTIATE_TEST_SUITE_P(
    Movers, SmoothMotionTest,
    testing::Values(
        SmoothCase{"SquarePath", [](GameObject& layout) { layout.AddComponent<TweenSquare>(); }},
        SmoothCase{"Turning", [](GameObject& layout) { layout.AddComponent<RotateCards>(); }}),
    [](const testing::TestParamInfo<SmoothCase>& info) { return std::string(info.param.mover); });

}  // namespace
