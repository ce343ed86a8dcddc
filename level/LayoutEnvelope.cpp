/*
 * Works out how much canvas a card layout needs, with its motion included, and the margin to keep
 * around it. EnvelopeOf measures the cards in the layout's own coordinates, where path corners and
 * the turning centre are simple to add, then widens that box for a TweenSquare or RotateCards on
 * the layout. The result is mapped back to the canvas, and the margin comes from the gap between
 * neighbouring cards. A layout without cards, or one whose transform cannot be inverted, has no
 * envelope.
 */
#include "level/LayoutEnvelope.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "level/RotateCards.h"
#include "level/TweenSquare.h"
#include "platform/ui/RectGeometry.h"

namespace zintra {

namespace {

// A card's gap to the table edge never exceeds this share of its width, so
// that sparse layouts still fill the table.
constexpr float kMaxMarginPerCardWidth = 0.15f;

// A box of no size to grow from. Starting at a real point keeps the origin out of boxes that do
// not contain it.
CanvasBox BoxAround(engine::Vec2 point) {
    return {point.x, point.y, point.x, point.y};
}

// The cards' rectangles in the layout's own coordinates.
std::vector<CanvasBox> CardBoxes(const engine::GameObject& cards, const engine::Affine& toOwn) {
    std::vector<CanvasBox> boxes;
    for (int i = 0; i < cards.ChildCount(); ++i) {
        const auto corners = engine::PlacementOf(*cards.GetChild(i)).CanvasCorners();
        CanvasBox box = BoxAround(toOwn.Apply(corners[0]));
        for (const engine::Vec2 corner : corners) {
            box.Include(toOwn.Apply(corner));
        }
        boxes.push_back(box);
    }
    return boxes;
}

// Negative when the ranges are apart, and then its size is the space between them: 0 to 10 and 14
// to 24 give 10 - 14 = -4, a space of 4.
float Overlap(float min1, float max1, float min2, float max2) {
    return std::min(max1, max2) - std::max(min1, min2);
}

// The smallest space between two cards that sit side by side or one above
// the other; 0 when no two cards do.
float NeighbourGap(const std::vector<CanvasBox>& boxes) {
    float gap = 0;
    const auto consider = [&gap](float space) {
        // Zero stands for no gap found yet, so touching or overlapping cards must not be counted.
        if (space > 0 && (gap == 0 || space < gap)) {
            gap = space;
        }
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const CanvasBox& a = boxes[i];
            const CanvasBox& b = boxes[j];
            // Cards that share some height are side by side, so their horizontal space counts. A
            // diagonal pair shares neither range and adds nothing.
            if (Overlap(a.minY, a.maxY, b.minY, b.maxY) > 0) {
                consider(-Overlap(a.minX, a.maxX, b.minX, b.maxX));
            }
            if (Overlap(a.minX, a.maxX, b.minX, b.maxX) > 0) {
                consider(-Overlap(a.minY, a.maxY, b.minY, b.maxY));
            }
        }
    }
    return gap;
}

// Every card visits every corner of the path, so the path's corners widened
// by the largest card hold all of the motion.
void IncludePath(const TweenSquare& tween, const std::vector<CanvasBox>& boxes, CanvasBox& own) {
    float halfWidth = 0, halfHeight = 0;
    for (const CanvasBox& box : boxes) {
        halfWidth = std::max(halfWidth, box.Width() / 2);
        halfHeight = std::max(halfHeight, box.Height() / 2);
    }
    // The path corners are taken as positions of card centres: a corner at (100, 50) with a
    // largest card of 40 by 60 adds x 80 to 120 and y 20 to 80.
    for (const engine::Vec2 corner :
         {tween.topLeft, tween.topRight, tween.bottomRight, tween.bottomLeft}) {
        own.Include(engine::Vec2{corner.x - halfWidth, corner.y - halfHeight});
        own.Include(engine::Vec2{corner.x + halfWidth, corner.y + halfHeight});
    }
}

// A turning layout sweeps the circle through its farthest card corner; cards
// kept upright sweep only their centres' circles, widened by their own size.
void IncludeTurn(const std::vector<CanvasBox>& boxes, bool upright, CanvasBox& own) {
    float halfWidth = 0, halfHeight = 0;
    for (const CanvasBox& box : boxes) {
        if (upright) {
            const engine::Vec2 centre = box.Centre();
            const float radius = std::hypot(centre.x, centre.y);
            halfWidth = std::max(halfWidth, radius + box.Width() / 2);
            halfHeight = std::max(halfHeight, radius + box.Height() / 2);
        } else {
            // The turn is around the layout's own origin, so the farther side counts on each axis:
            // x -30 to 10 and y -40 to 20 give hypot(30, 40) = 50.
            const float radius =
                std::hypot(std::max(-box.minX, box.maxX), std::max(-box.minY, box.maxY));
            halfWidth = std::max(halfWidth, radius);
            halfHeight = std::max(halfHeight, radius);
        }
    }
    own.Include(engine::Vec2{-halfWidth, -halfHeight});
    own.Include(engine::Vec2{halfWidth, halfHeight});
}

}  // namespace

void CanvasBox::Include(engine::Vec2 point) {
    minX = std::min(minX, point.x);
    minY = std::min(minY, point.y);
    maxX = std::max(maxX, point.x);
    maxY = std::max(maxY, point.y);
}

void CanvasBox::Include(const CanvasBox& other) {
    Include(engine::Vec2{other.minX, other.minY});
    Include(engine::Vec2{other.maxX, other.maxY});
}

CanvasBox BoxOf(const engine::GameObject& object) {
    const auto corners = engine::PlacementOf(object).CanvasCorners();
    CanvasBox box = BoxAround(corners[0]);
    for (const engine::Vec2 corner : corners) {
        box.Include(corner);
    }
    return box;
}

std::optional<LayoutEnvelope> EnvelopeOf(const engine::GameObject& cards) {
    const engine::Affine toCanvas = engine::PlacementOf(cards).toCanvas;
    engine::Affine toOwn;
    // The child check also guarantees that boxes.front() below has an element to return.
    if (cards.ChildCount() == 0 || !toCanvas.Invert(toOwn)) {
        return std::nullopt;
    }
    const std::vector<CanvasBox> boxes = CardBoxes(cards, toOwn);
    CanvasBox own = boxes.front();
    float narrowest = boxes.front().Width();
    for (const CanvasBox& box : boxes) {
        own.Include(box);
        narrowest = std::min(narrowest, box.Width());
    }
    if (const auto* tween = cards.GetComponent<TweenSquare>()) {
        IncludePath(*tween, boxes, own);
    }
    if (const auto* turn = cards.GetComponent<RotateCards>()) {
        IncludeTurn(boxes, turn->faceUpWhileRotating, own);
    }
    // All four corners are mapped, because under a rotation any of them can become the outermost
    // on the canvas.
    LayoutEnvelope envelope{BoxAround(toCanvas.Apply({own.minX, own.minY})), 0};
    envelope.box.Include(toCanvas.Apply({own.minX, own.maxY}));
    envelope.box.Include(toCanvas.Apply({own.maxX, own.minY}));
    envelope.box.Include(toCanvas.Apply({own.maxX, own.maxY}));
    const float gap = NeighbourGap(boxes);
    const float widest = narrowest * kMaxMarginPerCardWidth;
    // With a narrowest card of 100 the cap is 15: a gap of 8 gives 8, while a gap of 40 or no gap
    // gives 15.
    const float ownMargin = gap > 0 ? std::min(gap, widest) : widest;
    // The root of the determinant's size turns an own length into a canvas length, whatever the
    // rotation or mirroring: a uniform scale of 2 has determinant 4, so a margin of 6 becomes 12.
    envelope.margin =
        ownMargin * std::sqrt(std::abs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c));
    return envelope;
}

}  // namespace zintra
