#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/reflection/Json.h"

namespace testsupport {

// One node of the built list of islands, the map's data.
struct IslandNode {
    std::string mode;
    std::string island;
    std::string name;
    std::string templateName;
    std::string preview;
};

inline engine::Json BuiltIslandList() {
    std::ifstream file(std::string(ZINTRA_BUILT_ASSETS) + "/maps/Islands.json");
    return engine::Json::parse(file, nullptr, false);
}

// Every node of both modes, islands in map order.
inline std::vector<IslandNode> BuiltIslandNodes() {
    std::vector<IslandNode> nodes;
    const engine::Json list = BuiltIslandList();
    if (!list.is_object()) {
        return nodes;
    }
    for (const auto& [mode, islands] : list["modes"].items()) {
        for (const auto& island : islands) {
            for (const auto& node : island["nodes"]) {
                nodes.push_back(
                    {mode, island["island"], node["name"], node["template"], node["preview"]});
            }
        }
    }
    return nodes;
}

}  // namespace testsupport
