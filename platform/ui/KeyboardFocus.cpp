#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Engine.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/ScreenMapping.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextInput.h"

namespace engine {
namespace {

// Far from the ids of the mouse and of fingers.
constexpr int kKeyTouchId = 1000;

struct Target {
    GameObject* object;
    Bounds box;
    bool reachable = true;
};

// An active, interactable control whose centre a tap would land on.
bool Reachable(GameObject& object) {
    Selectable* control = SelectableOn(object);
    if (control == nullptr || !control->IsInteractable()) {
        return false;
    }
    const Vec2 centre = CanvasBoundsOf(object).Centre();
    return SelectableAbove(TopmostCatcherAt(Engine::Current().SceneRoot(), centre)) == control;
}

// In draw order, so the topmost comes last.
void CollectReachable(GameObject& object, std::vector<Target>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (Reachable(object)) {
        out.push_back({&object, CanvasBoundsOf(object)});
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectReachable(*object.GetChild(i), out);
    }
}

std::vector<Target> ReachableTargets() {
    std::vector<Target> targets;
    CollectReachable(Engine::Current().SceneRoot(), targets);
    return targets;
}

// The reachable targets and, where it is out of reach but still shown, the
// focused object, from where the arrows step on.
std::vector<Target> TargetsFrom(GameObject* focused) {
    std::vector<Target> targets = ReachableTargets();
    const bool listed = std::any_of(targets.begin(), targets.end(),
                                    [focused](const Target& t) { return t.object == focused; });
    if (focused != nullptr && !listed && focused->activeInHierarchy()) {
        targets.push_back({focused, CanvasBoundsOf(*focused), false});
    }
    return targets;
}

// Two boxes share a row when their centres are closer in height than half
// the lower of the two.
bool SameRow(const Bounds& a, const Bounds& b) {
    const float limit = std::min(a.Size().y, b.Size().y) / 2;
    return std::abs(a.Centre().y - b.Centre().y) < limit;
}

std::vector<Target> InReadingOrder(std::vector<Target> targets) {
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        return a.box.Centre().y > b.box.Centre().y;
    });
    // Within each run of boxes that share a row with the run's first, left to
    // right; a box too flat to share a row with any is a row of its own.
    for (auto row = targets.begin(); row != targets.end();) {
        const auto end = std::find_if(
            row + 1, targets.end(), [&row](const Target& t) { return !SameRow(row->box, t.box); });
        std::stable_sort(row, end, [](const Target& a, const Target& b) {
            return a.box.Centre().x < b.box.Centre().x;
        });
        row = end;
    }
    return targets;
}

// The nearest row above (up) or below, and in it the nearest across.
std::optional<std::size_t> Vertical(const std::vector<Target>& targets, const Bounds& from,
                                    bool up) {
    std::optional<std::size_t> best;
    auto rowGap = [&from, up](const Bounds& box) {
        return up ? box.Centre().y - from.Centre().y : from.Centre().y - box.Centre().y;
    };
    auto better = [&](const Bounds& box, const Bounds& current) {
        if (!SameRow(box, current)) {
            return rowGap(box) < rowGap(current);
        }
        return std::abs(box.Centre().x - from.Centre().x) <
               std::abs(current.Centre().x - from.Centre().x);
    };
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Bounds& box = targets[i].box;
        if (!targets[i].reachable || SameRow(box, from) || rowGap(box) <= 0) {
            continue;
        }
        if (!best || better(box, targets[*best].box)) {
            best = i;
        }
    }
    return best;
}

// The next reachable target along the reading order, one way or the other.
std::optional<std::size_t> Along(const std::vector<Target>& targets, std::size_t from,
                                 bool forward) {
    const std::size_t count = targets.size();
    for (std::size_t step = 1; step < count; ++step) {
        const std::size_t i = forward ? (from + step) % count : (from + count - step) % count;
        if (targets[i].reachable) {
            return i;
        }
    }
    return std::nullopt;
}

void TapAt(const GameObject& object) {
    const Vec2 point = ScreenMapping::Current().ToWindow(CanvasBoundsOf(object).Centre());
    Input::PointerDown(kKeyTouchId, point);
    Input::PointerUp(kKeyTouchId, point);
}

bool IsArrow(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

}  // namespace

void KeyboardFocus::Process(const std::vector<Key>& keys) {
    if (!TextInput::Receiving()) {
        for (const Key key : keys) {
            Answer(key);
        }
    }
    GameObject* object = focused_.Get();
    reachable_ = object != nullptr && Reachable(*object);
}

void KeyboardFocus::Answer(Key key) {
    if (IsArrow(key)) {
        Step(key);
    } else if (key == Key::Space || key == Key::Enter) {
        GameObject* object = focused_.Get();
        if (object != nullptr && Reachable(*object)) {
            TapAt(*object);
        }
    } else if (key == Key::Escape) {
        const std::vector<Target> targets = ReachableTargets();
        const auto way = std::find_if(targets.rbegin(), targets.rend(), [](const Target& t) {
            return SelectableOn(*t.object)->takesEscape;
        });
        if (way != targets.rend()) {
            TapAt(*way->object);
        }
    }
}

void KeyboardFocus::Step(Key arrow) {
    const std::vector<Target> targets = InReadingOrder(TargetsFrom(focused_.Get()));
    const auto current = std::find_if(targets.begin(), targets.end(), [this](const Target& t) {
        return t.object == focused_.Get();
    });
    if (current == targets.end()) {
        if (!targets.empty()) {
            focused_ = targets.front().object;
        }
        return;
    }
    const auto index = static_cast<std::size_t>(current - targets.begin());
    std::optional<std::size_t> next;
    if (arrow == Key::Right || arrow == Key::Left) {
        next = Along(targets, index, arrow == Key::Right);
    } else {
        next = Vertical(targets, current->box, arrow == Key::Up);
    }
    if (next) {
        focused_ = targets[*next].object;
    }
}

}  // namespace engine
