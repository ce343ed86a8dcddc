/*
 * Prepares the menu map in a fixed order: register, apply the selector, number and mark both
 * modes' nodes, then show the current mode's sections. The mode lives in the player record, and
 * the helpers read it from there each time, so a switch must write it before the layout runs. A
 * later selector change goes from UpdateValue through ActivateLevels to SwapLevels, which sizes
 * and places the content and saves the record. Marking also stores the name of each mode's next
 * challenge, which the nodes compare with their own when enabled.
 */
#include "challenge/HandleMaps.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "challenge/Challenger.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace zintra {
namespace {

using engine::Log;
using Sections = std::vector<engine::Handle<engine::GameObject>>;

constexpr int kAdultsEntry = 0;
constexpr int kKidsEntry = 1;

// The node a label numbers: the nearest Challenger on the label's object or
// above it, up to its section.
Challenger* NodeOfLabel(const engine::GameObject& label, const engine::GameObject& section) {
    // The component is checked before the section test, so a Challenger on the section object
    // itself is still found, but nothing above it is.
    for (const engine::GameObject* object = &label; object != nullptr; object = object->parent()) {
        if (auto* node = object->GetComponent<Challenger>()) {
            return node;
        }
        if (object == &section) {
            break;
        }
    }
    return nullptr;
}

}  // namespace

void HandleMaps::OnCreate() {
    if (HandleMaps* live = Instance(); live != nullptr && live != this) {
        engine::Engine::Current().Destroy(&gameObject());
        Log::Debug("Selfdestruct HandleMaps...");
        return;
    }
    instance = this;
    mapsInitialized = 0;
    // The selector is set to the player's mode first, so that the UpdateValue below finds no
    // difference and only takes the ad scheduler's step.
    SetSelector(IsAdults() ? kAdultsEntry : kKidsEntry);
    UpdateValue();
    AutoNumber(mapsForAdults, "adults");
    AutoNumber(mapsForKids, "kids");
    ResetMap();
}

void HandleMaps::OnDisable() {
    Log::Debug("HandleMaps disabled: the builder removes itself");
    // A rejected second builder can be disabled too; the test keeps it from clearing the live
    // builder's registration.
    if (instance.Get() == this) {
        instance.Reset();
    }
    engine::Engine::Current().Destroy(this);
}

void HandleMaps::UpdateValue() {
    Log::Debug("UpdateValue");
    if (ZintraInfo* info = ZintraInfo::instance) {
        const int selected = SelectorValue();
        if (selected != kAdultsEntry && info->gameMode == "adults") {
            // The flag must be up and the mode written before ActivateLevels: SwapLevels reads the
            // flag to choose the position, and the mode decides which sections are shown and
            // counted.
            gameModeChanged = true;
            info->gameMode = "kids";
            ActivateLevels();
        } else if (selected == kAdultsEntry && info->gameMode == "kids") {
            gameModeChanged = true;
            info->gameMode = "adults";
            ActivateLevels();
        }
    }
    gameModeChanged = false;
    CallHandleAds();
}

void HandleMaps::AutoNumber(const Sections& maps, const std::string& gameMode) {
    const std::vector<Challenger*> nodes = NumberLabels(maps);
    if (nodes.empty()) {
        Log::Error("AutoNumber: the " + gameMode +
                   " map sections hold no challenge node; nothing to mark");
    } else {
        MarkNodes(nodes, gameMode);
    }
    // Counted even after an error, because ActivateLevels waits for exactly two passes and would
    // otherwise never lay out the map.
    ++mapsInitialized;
}

std::vector<Challenger*> HandleMaps::NumberLabels(const Sections& maps) const {
    std::vector<Challenger*> nodes;
    // The count runs on across sections: if the first holds 10 labels, the second starts at 11. A
    // label without a node still uses up its number.
    int counter = 0;
    for (const auto& handle : maps) {
        const engine::GameObject* section = handle.Get();
        if (section == nullptr) {
            Log::Error("AutoNumber: a map section of " + gameObject().name() + " is missing");
            continue;
        }
        const std::vector<engine::Text*> labels = section->GetComponentsInChildren<engine::Text>();
        if (labels.empty()) {
            Log::Error("AutoNumber: map section " + section->name() + " holds no challenge node");
        }
        for (engine::Text* label : labels) {
            ++counter;
            label->text = std::to_string(counter);
            if (Challenger* node = NodeOfLabel(label->gameObject(), *section)) {
                nodes.push_back(node);
            } else {
                Log::Error("AutoNumber: label " + label->gameObject().name() + " of " +
                           section->name() + " belongs to no challenge node");
            }
        }
    }
    Log::Debug("Total Chapters: " + std::to_string(counter));
    Log::Debug("Challenger Components: " + std::to_string(nodes.size()));
    return nodes;
}

// Needs a non-empty list, which AutoNumber ensures, since front and back are undefined on an empty
// vector.
void HandleMaps::MarkNodes(const std::vector<Challenger*>& nodes, const std::string& gameMode) {
    const std::size_t count = nodes.size();
    nodes.front()->firstChallenge = true;
    nodes.front()->lastChallenge = false;
    // Nodes are tried in map order and the search stops at the first unplayed one. If all are
    // played, the name stored earlier stays.
    bool found = RecordNextIfUnplayed(*nodes.front(), gameMode);
    for (std::size_t c = 1; c + 1 < count; ++c) {
        // The node just before the coming-soon ones ends the playable chain: of nodes 0 to 4 with
        // 3 and 4 coming soon, node 2 is marked last here, and node 4 is marked after the loop.
        if (nodes[c + 1]->availableSoon && !nodes[c]->availableSoon) {
            nodes[c]->lastChallenge = true;
        } else {
            nodes[c]->firstChallenge = false;
        }
        if (!found) {
            found = RecordNextIfUnplayed(*nodes[c], gameMode);
        }
    }
    nodes.back()->firstChallenge = false;
    nodes.back()->lastChallenge = true;
    if (!found) {
        RecordNextIfUnplayed(*nodes.back(), gameMode);
    }
}

// Whether the node is unplayed, and so now the mode's next challenge.
bool HandleMaps::RecordNextIfUnplayed(const Challenger& node, const std::string& gameMode) {
    ZintraInfo* info = ZintraInfo::instance;
    const std::string& name = node.gameObject().name();
    if (info == nullptr || info->GetAliasData(name)) {
        return false;
    }
    if (gameMode == "adults") {
        info->firstAdultsChallenge = name;
        Log::Debug("firstAdultsChallenge: " + name);
    } else {
        info->firtKidsChallenge = name;
        Log::Debug("firtKidsChallenge: " + name);
    }
    return true;
}

void HandleMaps::ActivateLevels() {
    // A mode switch before both passes are done changes only the mode; sections and layout stay as
    // they are.
    if (mapsInitialized != 2) {
        return;
    }
    if (IsAdults()) {
        SetSectionsActive(mapsForKids, false);
        SetSectionsActive(mapsForAdults, true);
    } else {
        SetSectionsActive(mapsForKids, true);
        SetSectionsActive(mapsForAdults, false);
    }
    SwapLevels();
}

void HandleMaps::SwapLevels() {
    activeLevels = static_cast<std::int32_t>(CurrentMaps().size());
    // Each section takes one mapHeight, so three sections at the default 2336 give a content
    // height of 7008.
    const float height = mapHeight * static_cast<float>(activeLevels);
    engine::RectTransform& content = gameObject().rect();
    content.size = {mapWidth, height};
    ZintraInfo* info = ZintraInfo::instance;
    if (info == nullptr) {
        Log::Error("SwapLevels: no player record to place the map for");
        return;
    }
    if (gameModeChanged) {
        content.position = {0, height, 0};
        info->scrollPosition = content.position.y - mapHeight;
    } else {
        content.position = {0, CheckedScrollPosition(), 0};
    }
    // This save stores the switched mode as well as any scroll position that was corrected above.
    info->SavePlayerData();
}

void HandleMaps::ResetMap() {
    // Both lists are hidden before one is shown, so the result does not depend on which sections
    // were active before.
    SetSectionsActive(mapsForKids, false);
    SetSectionsActive(mapsForAdults, false);
    SetSectionsActive(CurrentMaps(), true);
    SetSelector(IsAdults() ? kAdultsEntry : kKidsEntry);
}

float HandleMaps::CheckedScrollPosition() {
    ZintraInfo* info = ZintraInfo::instance;
    if (info == nullptr) {
        return 0;
    }
    const float height = mapHeight * static_cast<float>(CurrentMaps().size());
    const float stored = info->scrollPosition;
    // NaN and infinity have to be ruled out first, since they cannot be clamped to a useful
    // position. With three default sections, a stored 9000 becomes 7008 and a stored -50 becomes
    // 0, while NaN gives the start, 7008 - 2336 = 4672.
    if (std::isfinite(stored) && stored >= 0 && stored <= height) {
        return stored;
    }
    // The lower bound of 0 covers a mode without sections, where the height is 0 and the
    // difference would be negative.
    const float start = std::max(0.0f, height - mapHeight);
    info->scrollPosition = std::isfinite(stored) ? std::clamp(stored, 0.0f, height) : start;
    Log::Error("scrollPosition " + std::to_string(stored) + " lies outside the map (0 to " +
               std::to_string(height) + "): placed at " + std::to_string(info->scrollPosition));
    return info->scrollPosition;
}

bool HandleMaps::IsAdults() const {
    const ZintraInfo* info = ZintraInfo::instance;
    return info != nullptr && info->gameMode == "adults";
}

const Sections& HandleMaps::CurrentMaps() const {
    // Without a record, or with a mode other than "adults", the kids sections are taken.
    return IsAdults() ? mapsForAdults : mapsForKids;
}

// Without a selector the player's mode stands: nothing switches it.
int HandleMaps::SelectorValue() const {
    if (const engine::Dropdown* selector = dropdown.Get()) {
        return selector->value;
    }
    return IsAdults() ? kAdultsEntry : kKidsEntry;
}

// Without notifying: the builder applies the value itself.
void HandleMaps::SetSelector(int value) {
    if (engine::Dropdown* selector = dropdown.Get()) {
        selector->SetValueWithoutNotify(value);
    }
}

void HandleMaps::SetSectionsActive(const Sections& maps, bool active) {
    for (const auto& section : maps) {
        // Sections are held by handle, so one that no longer exists is passed over.
        if (engine::GameObject* alive = section.Get()) {
            alive->SetActive(active);
        }
    }
}

void HandleMaps::CallHandleAds() {
    if (AdManager* ads = AdManager::instance) {
        ads->HandleAds();
    } else {
        Log::Error("HandleMaps: no ad scheduler to hand the game mode to");
    }
}

}  // namespace zintra
