/*
 * Measures whether the shipped card layouts fit the drawn table and use enough of it. Each test
 * builds a layout under the scene's level container, reduces its cards to one bounding box in
 * canvas units and compares that with the table's box. Still layouts are measured as built, while
 * moving and turning ones are put by hand through the poses of their motion. No test here advances
 * a frame, so what is measured comes from activating the level alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/LayoutEnvelope.h"
#include "level/LoadLayout.h"
#include "level/RotateCards.h"
#include "level/TweenSquare.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/ScreenMapping.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"

namespace {

using engine::GameObject;
using zintra::CanvasBox;

// The drawn table, inside its picture's shadow.
constexpr const char* kTable = "Canvas/Challenge/Table/Play Area";
// Share of the table's binding side that the cards' box must cover.
constexpr float kMinCover = 0.85f;
// Slack for each edge, so that rounding in the layout does not count as leaving the table.
constexpr float kTolerance = 0.5f;  // canvas units

// The shipped challenge scene before its first frame: each shipped layout is
// built in a level of its own under the level container.
class TableFillTest : public testsupport::EngineFixture {
protected:
    TableFillTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        testsupport::RegisterGameComponents();
        EXPECT_TRUE(Engine().LoadSceneNow("Challenge"));
        levels_ = Engine().Find("Canvas/Challenge")->FindChild("Levels");
        // The container has to be active, or activating a level inside it would not make that
        // level active in the scene.
        levels_->SetActive(true);
    }
    // Drops the engine while this fixture's members still exist, before the base class destructor
    // runs.
    ~TableFillTest() override { engine_.reset(); }

    GameObject& BuildLevel(const std::string& layout) {
        GameObject* level = Engine().CreateObject(layout, levels_);
        // The level is inactive while LoadLayout is added and given its prototype. Activating it
        // afterwards makes the component build with cardsLayout already set; on an active level it
        // could start without one.
        level->SetActive(false);
        level->AddComponent<zintra::LoadLayout>()->cardsLayout =
            Engine().resources().Prototype("Layouts/" + layout);
        level->SetActive(true);
        return *level;
    }

    static CanvasBox Table() { return zintra::BoxOf(*engine::Engine::Current().Find(kTable)); }

    // The drawn box of the cards and of the target or sound card.
    static CanvasBox CardsBox(const GameObject& level) {
        const GameObject& cards = *level.GetChild(0);
        // The box starts from card 0 rather than from an empty box, so a layout needs at least one
        // card. Including that card again in the loop changes nothing.
        CanvasBox box = zintra::BoxOf(*cards.GetChild(0));
        for (int i = 0; i < cards.ChildCount(); ++i) {
            box.Include(zintra::BoxOf(*cards.GetChild(i)));
        }
        // Child 0 of a level holds the cards; child 1, where there is one, is the extra card and
        // counts towards the box.
        if (level.ChildCount() > 1) {
            box.Include(zintra::BoxOf(*level.GetChild(1)));
        }
        return box;
    }

    static bool OnTable(const CanvasBox& box, const CanvasBox& table) {
        return box.minX >= table.minX - kTolerance && box.maxX <= table.maxX + kTolerance &&
               box.minY >= table.minY - kTolerance && box.maxY <= table.maxY + kTolerance;
    }

    // The larger of the two shares: the side that binds is filled.
    static float Cover(const CanvasBox& box, const CanvasBox& table) {
        // A box of 90 by 60 on a table of 100 by 100 gives max(0.9, 0.6) = 0.9, which passes
        // kMinCover although the height leaves much of the table free.
        return std::max(box.Width() / table.Width(), box.Height() / table.Height());
    }

    // The poses a moving or turning layout takes: every card at every corner
    // of its path, or the layout turned round in steps, its cards upright
    // when it keeps them so.
    static std::vector<CanvasBox> MotionPoses(GameObject& level) {
        // Poses are set directly on the rects instead of playing the motion, so the result does
        // not depend on timing. A layout with neither component yields an empty list, which the
        // caller has to check.
        GameObject& cards = *level.GetChild(0);
        std::vector<CanvasBox> poses;
        if (const auto* tween = cards.GetComponent<zintra::TweenSquare>()) {
            for (const engine::Vec2 corner :
                 {tween->topLeft, tween->topRight, tween->bottomRight, tween->bottomLeft}) {
                for (int i = 0; i < cards.ChildCount(); ++i) {
                    engine::RectTransform& rect = cards.GetChild(i)->rect();
                    // One card at a time visits a corner while the others rest, so eight cards
                    // give 4 * 8 = 32 poses. Without restoring the position, earlier cards would
                    // still sit at a corner in later poses.
                    const engine::Vec3 rest = rect.position;
                    rect.position = {corner.x, corner.y, 0};
                    poses.push_back(CardsBox(level));
                    rect.position = rest;
                }
            }
        }
        if (const auto* turn = cards.GetComponent<zintra::RotateCards>()) {
            // Steps of 7.5 are exact in a float, so the loop gives 360 / 7.5 = 48 poses and stops
            // before 360, which would repeat the first one.
            for (float degrees = 0; degrees < 360; degrees += 7.5f) {
                cards.rect().rotation = degrees;
                for (int i = 0; i < cards.ChildCount(); ++i) {
                    // A card's rotation adds to that of its parent. With the layout at 30 degrees,
                    // an upright card gets -30 and ends at 0; otherwise it keeps 0 and leans with
                    // the layout.
                    cards.GetChild(i)->rect().rotation = turn->faceUpWhileRotating ? -degrees : 0;
                }
                poses.push_back(CardsBox(level));
            }
            cards.rect().rotation = 0;
        }
        return poses;
    }

    GameObject* levels_ = nullptr;
};

const std::vector<std::string> kStillLayouts = {"Grid 2x2",        "Grid 2x4", "Grid 2x4 Sound",
                                                "Grid 2x4 Target", "Grid 3x4", "Grid 3x4 Sound",
                                                "Grid 3x4 Target", "Grid 4x4", "Grid 4x4 Target",
                                                "Grid 4x6",        "Grid 6x8"};
// Each layout named here must carry TweenSquare or RotateCards on its card container, or it
// produces no poses and the test stops.
const std::vector<std::string> kMovingLayouts = {"Grid 3x4 Rotating", "Grid 6x8 Rotating",
                                                 "Square 8 Moving"};

TEST_F(TableFillTest, StillLayoutsFillTheTableAlongTheBindingSide) {
    for (const std::string& layout : kStillLayouts) {
        const CanvasBox box = CardsBox(BuildLevel(layout));
        EXPECT_TRUE(OnTable(box, Table())) << layout;
        EXPECT_GE(Cover(box, Table()), kMinCover) << layout;
    }
}

// The gap round the cards on the binding side equals the one between them.
TEST_F(TableFillTest, GapsAtTheTableEdgeMatchTheGapsBetweenCards) {
    const GameObject& level = BuildLevel("Grid 2x2");
    const CanvasBox first = zintra::BoxOf(*level.GetChild(0)->GetChild(0));
    const CanvasBox second = zintra::BoxOf(*level.GetChild(0)->GetChild(1));
    const CanvasBox box = CardsBox(level);
    // This relies on card 1 standing to the right of card 0 in the layout.
    const float between = second.minX - first.maxX;
    // The smaller margin belongs to the binding side: margins of 20 across and 60 down give 20.
    const float edge = std::min(box.minX - Table().minX, box.minY - Table().minY);
    EXPECT_NEAR(edge, between, 1.0f);
    EXPECT_NEAR(box.minX - Table().minX, Table().maxX - box.maxX, kTolerance) << "centred";
    EXPECT_NEAR(box.minY - Table().minY, Table().maxY - box.maxY, kTolerance) << "centred";
}

TEST_F(TableFillTest, MovingAndTurningLayoutsStayOnTheTableAndFillItInMotion) {
    for (const std::string& layout : kMovingLayouts) {
        GameObject& level = BuildLevel(layout);
        const std::vector<CanvasBox> poses = MotionPoses(level);
        // Has to be an ASSERT, as poses.front() below is undefined on an empty list.
        ASSERT_FALSE(poses.empty()) << layout;
        CanvasBox swept = poses.front();
        for (const CanvasBox& pose : poses) {
            EXPECT_TRUE(OnTable(pose, Table())) << layout;
            // Single poses need only stay on the table; the cover is taken from the union of them
            // all, the area the motion sweeps.
            swept.Include(pose);
        }
        EXPECT_GE(Cover(swept, Table()), kMinCover) << layout;
    }
}

TEST_F(TableFillTest, FortyEightCardsAreAtLeastSixtyPixelsWideInASmallWindow) {
    const GameObject& level = BuildLevel("Grid 6x8");
    // Scale() turns canvas units into pixels of this window. At a scale of 0.5, for example, a
    // card would have to be 120 units wide to reach 60 pixels.
    const engine::ScreenMapping window{{540, 960}};
    for (int i = 0; i < level.GetChild(0)->ChildCount(); ++i) {
        const CanvasBox card = zintra::BoxOf(*level.GetChild(0)->GetChild(i));
        EXPECT_GE(card.Width() * window.Scale(), 60.0f);
    }
}

}  // namespace
