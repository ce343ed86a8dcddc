/*
 * Tests where VerticalLayout places the children of an object and how it sizes that object. The
 * fixture keeps the root inactive while a test sets options and adds children; activating it
 * arranges them at once, and a later reorder is checked after a frame. Results are read as canvas
 * boxes with y growing upwards, so the first child has the largest y.
 */
#include <gtest/gtest.h>

#include "platform/ui/Bounds.h"
#include "platform/ui/VerticalLayout.h"
#include "support/EngineFixture.h"

namespace {

using engine::Bounds;
using engine::GameObject;
using engine::TextAlignment;
using engine::Vec2;

// A 400 x 600 layout with its bottom-left corner at the canvas origin, so
// child boxes read directly in layout coordinates.
class VerticalLayoutTest : public testsupport::EngineFixture {
protected:
    VerticalLayoutTest() {
        root_ = Engine().CreateObject("List");
        engine::RectTransform& rect = root_->rect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.size = {400, 600};
        root_->SetActive(false);
        layout_ = root_->AddComponent<engine::VerticalLayout>();
        layout_->spacing = 5;
        // The order is left, right, top, bottom.
        layout_->padding = {10, 20, 30, 40};
    }
    GameObject* Child(const std::string& name, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        GameObject* child = Engine().CreateObject(name, root_);
        child->rect().size = size;
        child->rect().pivot = pivot;
        return child;
    }
    static Bounds Box(const GameObject* object) { return engine::CanvasBoundsOf(*object); }

    GameObject* root_ = nullptr;
    engine::VerticalLayout* layout_ = nullptr;
};

struct AlignmentCase {
    TextAlignment alignment;
    float firstLeft;
    float firstTop;
};

class VerticalLayoutAlignmentTest : public VerticalLayoutTest,
                                    public testing::WithParamInterface<AlignmentCase> {};

TEST_P(VerticalLayoutAlignmentTest, StacksActiveChildrenTopDown) {
    const AlignmentCase& entry = GetParam();
    layout_->childAlignment = entry.alignment;
    // This pivot is the top-left corner and the second child's is its centre, so both boxes come
    // out right only if the layout takes pivots into account.
    GameObject* first = Child("First", {100, 50}, {0, 1});
    // At 500 high it would shift the stack plainly if inactive children counted.
    Child("Hidden", {100, 500})->SetActive(false);
    GameObject* second = Child("Second", {200, 60});
    root_->SetActive(true);

    // Inner room: x 10..380 (370 wide), y from 570 down to 40 (530 high); the
    // stack is 50 + 5 + 60 = 115 high.
    EXPECT_FLOAT_EQ(Box(first).min.x, entry.firstLeft);
    EXPECT_FLOAT_EQ(Box(first).max.y, entry.firstTop);
    EXPECT_FLOAT_EQ(Box(second).max.y, entry.firstTop - 55) << "below the first, spacing apart";
    EXPECT_EQ(Box(second).Size(), (Vec2{200, 60})) << "sizes kept";
}

// Across, each child is aligned by its own width: the first starts at 10 + (370 - 100) / 2 = 145
// when centred and at 380 - 100 = 280 on the right. Upwards, the stack is aligned as a whole: its
// top is at 570 - (530 - 115) / 2 = 362.5 when centred and at 40 + 115 = 155 at the bottom.
INSTANTIATE_TEST_SUITE_P(Alignments, VerticalLayoutAlignmentTest,
                         testing::Values(AlignmentCase{TextAlignment::UpperLeft, 10, 570},
                                         AlignmentCase{TextAlignment::MiddleCenter, 145, 362.5f},
                                         AlignmentCase{TextAlignment::LowerRight, 280, 155}));

TEST_F(VerticalLayoutTest, FollowsReordersByTheEndOfTheFrame) {
    GameObject* first = Child("First", {100, 50});
    GameObject* second = Child("Second", {100, 50});
    root_->SetActive(true);
    Frames(1);
    second->SetSiblingIndex(0);
    Frames(1);
    EXPECT_FLOAT_EQ(Box(second).max.y, 570);
    EXPECT_FLOAT_EQ(Box(first).max.y, 515);
}

TEST_F(VerticalLayoutTest, FitsItsHeightToTheStack) {
    layout_->fitHeight = true;
    Child("First", {100, 50});
    Child("Second", {100, 60});
    root_->SetActive(true);
    // Top padding, both children with one gap, and bottom padding make 185, which replaces the
    // fixture's 600 before any frame has run.
    EXPECT_FLOAT_EQ(root_->rect().size.y, 30 + 50 + 5 + 60 + 40);
}

}  // namespace
