#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"
#include "platform/ui/Dropdown.h"

namespace zintra {

class Challenger;

// The map builder, on the map content of the menu's scroll view. Numbers the
// nodes of both game modes' sections, marks each mode's first and last nodes
// and finds its next challenge, shows the sections of the active player's
// mode, sizes the content to them and places it at the remembered position.
// One builder per visit of the menu: a second one destroys its own object,
// and the builder removes itself when disabled.
class HandleMaps : public engine::Component {
public:
    // The live builder, or null.
    static HandleMaps* Instance() { return instance.Get(); }

    std::vector<engine::Handle<engine::GameObject>> mapsForKids;
    std::vector<engine::Handle<engine::GameObject>> mapsForAdults;
    float mapHeight = 2336;
    float mapWidth = 1440;
    std::int32_t activeLevels = 0;
    // The game-mode selector: entry 0 is adults, entry 1 kids.
    engine::Handle<engine::Dropdown> dropdown;
    // Completed numbering passes; the map is laid out only after both.
    std::int32_t mapsInitialized = 0;
    // True only while a mode switch lays out the map.
    bool gameModeChanged = false;

    static void Describe(engine::TypeDescription<HandleMaps>& d) {
        d.Field("mapsForKids", &HandleMaps::mapsForKids)
            .Field("mapsForAdults", &HandleMaps::mapsForAdults)
            .Field("mapHeight", &HandleMaps::mapHeight)
            .Field("mapWidth", &HandleMaps::mapWidth)
            .Field("dropdown", &HandleMaps::dropdown)
            .Operation("UpdateValue", &HandleMaps::UpdateValue)
            .Operation("ActivateLevels", &HandleMaps::ActivateLevels)
            .Operation("SwapLevels", &HandleMaps::SwapLevels)
            .Operation("ResetMap", &HandleMaps::ResetMap);
    }

    // Applies the selector: a value that differs from the player's mode
    // switches the mode and lays the map out. Always ends with the ad
    // scheduler's step.
    void UpdateValue();
    // Numbers the labels of one mode's sections 1, 2, 3 ... and marks its
    // nodes; counts as a completed pass even when the sections hold no node.
    void AutoNumber(const std::vector<engine::Handle<engine::GameObject>>& maps,
                    const std::string& gameMode);
    // Once both passes ran: shows the current mode's sections only and lays
    // the map out.
    void ActivateLevels();
    // Sizes and places the content, then saves the player record.
    void SwapLevels();
    // Shows the current mode's sections and sets the selector to it, without
    // a layout.
    void ResetMap();

    // The remembered position when the map can show it; otherwise, with an
    // error line, the nearest position it can show (its start when the
    // number is no position at all), which the record then keeps.
    float CheckedScrollPosition();

protected:
    // Creation: registers, applies the selector, numbers both modes and
    // shows the current mode's sections; a second builder destroys its own
    // object instead.
    void OnCreate() override;
    // Disable step: the builder removes itself, so that the next visit of the
    // menu registers a new one.
    void OnDisable() override;

private:
    bool IsAdults() const;
    const std::vector<engine::Handle<engine::GameObject>>& CurrentMaps() const;
    int SelectorValue() const;
    void SetSelector(int value);
    std::vector<Challenger*> NumberLabels(
        const std::vector<engine::Handle<engine::GameObject>>& maps) const;
    void MarkNodes(const std::vector<Challenger*>& nodes, const std::string& gameMode);
    bool RecordNextIfUnplayed(const Challenger& node, const std::string& gameMode);
    static void SetSectionsActive(const std::vector<engine::Handle<engine::GameObject>>& maps,
                                  bool active);
    void CallHandleAds();

    static inline engine::Handle<HandleMaps> instance;
};

}  // namespace zintra
