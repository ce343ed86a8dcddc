#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdManager.h"
#include "challenge/Challenger.h"
#include "challenge/HandleMaps.h"
#include "core/ZintraInfo.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineFixture.h"

namespace challengetest {

// A memory store that counts the writes of each key.
class CountingSettings final : public engine::SettingsStore {
public:
    int GetInt(std::string_view key) const override { return held.GetInt(key); }
    std::string GetString(std::string_view key) const override { return held.GetString(key); }
    void SetInt(std::string_view key, int value) override {
        ++writes[std::string(key)];
        held.SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        ++writes[std::string(key)];
        held.SetString(key, value);
    }
    bool Has(std::string_view key) const override { return held.Has(key); }
    void Delete(std::string_view key) override { held.Delete(key); }
    std::vector<engine::SettingEntry> List() const override { return held.List(); }

    engine::MemorySettingsStore held;
    std::map<std::string, int, std::less<>> writes;
};

// How many nodes each section of a mode holds, in map order.
struct MapShape {
    std::vector<int> adults;
    std::vector<int> kids;
};

// A menu map built for one test, inactive until Open():
//   Canvas/Panel Main (panel animation)/Scroll View (scrolling off)/Viewport/
//   Content (HandleMaps, RememberPosition)/SECTION/
//     Challenges/SECTION - Chapter N   (nodes of tests/fixtures/map)
//     Road
//     Buttons/Road Button (HideShowRoads)
// and the mode selector Canvas/Mode. Adults sections are named after the
// adults islands, kids sections after the kids islands. Over a player store
// and an ad scheduler, both kept across loads as in the menu.
class MapScene : public testsupport::EngineFixture {
protected:
    MapScene();
    ~MapScene() override;

    // The store's record of the active player at map position 0: the mode
    // and, per node name, the stars of a record that exists.
    zintra::ZintraInfo& Player(const std::string& gameMode = "adults",
                               const std::vector<std::pair<std::string, int>>& records = {});
    void Build(const MapShape& shape);
    // Activates the content, as the menu's opening does, and runs a frame.
    void Open();

    zintra::HandleMaps& Maps();
    engine::GameObject& Content();
    engine::GameObject& Section(const std::string& name);
    zintra::Challenger& Node(const std::string& name);
    engine::Dropdown& Selector();
    engine::ScrollView& Scrolling();
    engine::GameObject& MainPanel();

    static std::string NodeName(const std::string& section, int chapter);
    // The node's two layers read as unlocked (green) or locked (red).
    static bool LooksUnlocked(const zintra::Challenger& node);
    static bool LooksLocked(const zintra::Challenger& node);
    static const std::string& Number(const zintra::Challenger& node);

    int Saves() const;
    // HandleAds calls that the scheduler counted.
    int AdSteps() const;

    CountingSettings settings_;
    zintra::AdManager* ads_ = nullptr;
    engine::Handle<engine::GameObject> content_;
};

}  // namespace challengetest
