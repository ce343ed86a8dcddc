#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenge/ChallengeLoader.h"
#include "challenge/Challenger.h"
#include "challenge/HideShowRoads.h"
#include "core/ZintraInfo.h"
#include "platform/reflection/Json.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Bounds.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"
#include "support/IslandList.h"

namespace {

using engine::Bounds;
using engine::GameObject;

constexpr const char* kContent = "Canvas/Panel Main/Scroll View/Viewport/Content";
constexpr float kSectionWidth = 1440;
constexpr float kSectionHeight = 2336;

struct Island {
    std::string name;
    std::string code;
    std::vector<std::string> nodes;
};

std::vector<Island> BuiltIslands() {
    std::vector<Island> islands;
    const engine::Json list = testsupport::BuiltIslandList();
    if (!list.is_object()) {
        return islands;
    }
    for (const auto& [mode, entries] : list["modes"].items()) {
        for (const auto& entry : entries) {
            Island island{entry["island"], entry["code"], {}};
            for (const auto& node : entry["nodes"]) {
                island.nodes.push_back(node["name"]);
            }
            islands.push_back(island);
        }
    }
    return islands;
}

// The node a label numbers: the nearest Challenger at or above it.
const zintra::Challenger* NodeOf(const GameObject& label, const GameObject& section) {
    for (const GameObject* object = &label; object != &section; object = object->parent()) {
        if (const auto* node = object->GetComponent<zintra::Challenger>()) {
            return node;
        }
    }
    return nullptr;
}

// What the node's evaluation and its clip reach: the outer layer's image as
// child 0, the inner one as its child 0, and three stars with images.
bool HasNodeParts(const zintra::Challenger& node) {
    const GameObject* outer = node.gameObject().GetChild(0);
    const GameObject* inner = outer != nullptr ? outer->GetChild(0) : nullptr;
    const auto hasImage = [](const GameObject* object) {
        return object != nullptr && object->GetComponent<engine::Image>() != nullptr;
    };
    return hasImage(outer) && hasImage(inner) && hasImage(node.star1.Get()) &&
           hasImage(node.star2.Get()) && hasImage(node.star3.Get());
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Bounds& inner, const Bounds& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

// The built map sections placed as the menu places them, under the map
// content, with the challenge pop-up beside the map and a player.
class MapSectionsTest : public testsupport::EngineFixture {
protected:
    MapSectionsTest()
        : EngineFixture({ZINTRA_BUILT_ASSETS}), driver_(Engine(), [this] { Frames(1); }) {
        testsupport::RegisterGameComponents();
        Engine().SetSettings(&store_);
        Engine().CreateObject("ZintraInfo")->AddComponent<zintra::ZintraInfo>();
        Engine().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        GameObject* canvas = Engine().CreateObject("Canvas");
        GameObject* parent = canvas;
        for (const char* name : {"Panel Main", "Scroll View", "Viewport", "Content"}) {
            parent = Engine().CreateObject(name, parent);
        }
        GameObject* popUp = Engine().CreateObject("Challenge Container", canvas);
        popUp->SetActive(false);
        popUp->AddComponent<zintra::ChallengeLoader>();
    }
    ~MapSectionsTest() override { engine_.reset(); }

    // Named as the scene's instance entry names it: the template root's own
    // name, without the suffix that instantiating adds.
    GameObject* Place(const Island& island) {
        GameObject* section =
            Engine().Instantiate("Map/Sections/" + island.code, Engine().Find(kContent));
        if (section != nullptr) {
            EXPECT_EQ(section->name(), island.name + "(Clone)");
            section->SetName(island.name);
        }
        Frames(1);
        return section;
    }

    engine::MemorySettingsStore store_;
    engine::UiDriver driver_;
};

// Every island's section builds cleanly, is named after its island, and holds
// the island's nodes in chapter order, each with one number label, a template
// and a preview, laid out inside the section without overlapping.
TEST_F(MapSectionsTest, EverySectionHoldsItsIslandsNodesInOrderInsideTheSectionApart) {
    const std::vector<Island> islands = BuiltIslands();
    ASSERT_EQ(islands.size(), 10U) << "maps/Islands.json is missing or incomplete";
    for (const Island& island : islands) {
        SCOPED_TRACE(island.name);
        GameObject* section = Place(island);
        ASSERT_NE(section, nullptr);
        const Bounds area = engine::CanvasBoundsOf(*section);
        EXPECT_FLOAT_EQ(area.Size().x, kSectionWidth);
        EXPECT_FLOAT_EQ(area.Size().y, kSectionHeight);

        // Numbering order: labels in hierarchy order, each naming its node.
        std::vector<std::string> numbered;
        for (const auto* label : section->GetComponentsInChildren<engine::Text>()) {
            const zintra::Challenger* node = NodeOf(label->gameObject(), *section);
            ASSERT_NE(node, nullptr) << "a label outside any node: " << label->gameObject().name();
            numbered.push_back(node->gameObject().name());
        }
        EXPECT_EQ(numbered, island.nodes) << "one label per node, in chapter order";

        std::vector<Bounds> placed;
        for (const auto* node : section->GetComponentsInChildren<zintra::Challenger>()) {
            SCOPED_TRACE(node->gameObject().name());
            EXPECT_TRUE(Engine().resources().HasTemplate(node->loadChallenge))
                << node->loadChallenge;
            EXPECT_NE(node->previewChallenge, nullptr);
            EXPECT_TRUE(HasNodeParts(*node));
            const Bounds box = engine::CanvasBoundsOf(node->gameObject());
            EXPECT_TRUE(Inside(box, area));
            for (const Bounds& other : placed) {
                EXPECT_FALSE(Overlap(box, other));
            }
            placed.push_back(box);
        }
        // Chapter 1 at the bottom, the last chapter at the top.
        ASSERT_GE(placed.size(), 2U);
        EXPECT_LT(placed.front().Centre().y, placed.back().Centre().y);
        Engine().Destroy(section);
        Frames(1);
    }
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

// A tap on a node opens the scene's pop-up for that node; the road button
// cycles its own section's looks.
TEST_F(MapSectionsTest, ANodeOpensThePopUpAndTheRoadButtonHidesTheNodes) {
    const std::vector<Island> islands = BuiltIslands();
    ASSERT_FALSE(islands.empty());
    const Island& island = islands.front();
    GameObject* section = Place(island);
    ASSERT_NE(section, nullptr);
    const std::string sectionPath = std::string(kContent) + "/" + island.name;
    const std::string node = sectionPath + "/Challenges/" + island.nodes.at(1);

    ASSERT_TRUE(driver_.Tap(node));
    const GameObject* popUp = Engine().Find("Canvas/Challenge Container");
    ASSERT_NE(popUp, nullptr) << "the pop-up opened";
    EXPECT_EQ(popUp->GetComponent<zintra::ChallengeLoader>()->clickedChallenge.Get(),
              Engine().Find(node));
    Engine().Find("Canvas/Challenge Container")->SetActive(false);

    ASSERT_TRUE(driver_.Tap(sectionPath + "/Buttons/Road Button"));
    EXPECT_EQ(Engine().Find(sectionPath + "/Challenges"), nullptr);
    EXPECT_NE(Engine().Find(sectionPath + "/Road"), nullptr);
    EXPECT_EQ(store_.GetInt("quadState " + island.name), 1);
    EXPECT_THAT(log_.errors, testing::IsEmpty());
}

}  // namespace
