/*
 * Compares the shipped layouts, which are put together from card templates, with copies written
 * out in full. Both versions of a layout are loaded as prototypes and flattened into a list of
 * paths and Json descriptions, one entry per object in depth-first order. The lists are then
 * compared entry by entry, so a difference in structure, order, placement or component fields ends
 * the test at the first object concerned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "level/ShippedAssetsFixture.h"
#include "platform/Resources.h"
#include "platform/reflection/ValueCodec.h"
#include "platform/ui/Button.h"

namespace {

using engine::GameObject;
using engine::Json;

// The layouts as they were written out card by card, before they placed
// instances of the card templates.
const std::filesystem::path kWrittenOut = ZINTRA_TEST_FIXTURES "/expanded_layouts";

// Lets the argument's type choose the codec, so that Describe need not spell it out for each
// field.
template <class V>
Json Write(const V& value) {
    return engine::ValueCodec<V>::Write(value);
}

// Walks up the parents and puts each name in front: "Front" below "Card 1" below the root gives
// "Card 1/Front". The root's own name is left out and the root itself gives ".".
std::string PathFrom(const GameObject& root, const GameObject* object) {
    if (object == nullptr) {
        return "(none)";
    }
    std::string path;
    for (; object != &root && object != nullptr; object = object->parent()) {
        path = path.empty() ? object->name() : object->name() + "/" + path;
    }
    // A null object here means the walk passed the topmost parent without meeting the root, so the
    // target lies outside the layout.
    return object == nullptr ? "(outside) " + path : path.empty() ? "." : path;
}

// Everything the builder gives one object: what its fields write, and the
// click targets, which write as nothing, as paths from the layout's root.
Json Describe(const GameObject& root, const GameObject& object) {
    const auto& rect = object.rect();
    Json components = Json::array();
    for (const auto& component : object.components()) {
        const auto& type = component->type();
        Json described = {{"type", type.name},
                          {"enabled", component->enabled()},
                          {"fields", type.info->Write(type.asTarget(component.get()))}};
        // The two trees hold different objects, so pointers could never match; paths can. The key
        // is added per binding, and a button without bindings gets none.
        if (const auto* button = dynamic_cast<const engine::Button*>(component.get())) {
            for (const auto& binding : button->onClick) {
                described["clickTargets"].push_back(PathFrom(root, binding.target.Get()));
            }
        }
        components.push_back(std::move(described));
    }
    return {{"active", object.activeSelf()},
            {"rect",
             {{"position", Write(rect.position)},
              {"scale", Write(rect.scale)},
              {"rotation", Write(rect.rotation)},
              {"size", Write(rect.size)},
              {"anchorMin", Write(rect.anchorMin)},
              {"anchorMax", Write(rect.anchorMax)},
              {"pivot", Write(rect.pivot)}}},
            {"components", std::move(components)},
            {"children", object.ChildCount()}};
}

// The tree in depth-first order, each object under its path.
void Flatten(const GameObject& root, const GameObject& object,
             std::vector<std::pair<std::string, Json>>& out) {
    // The parent is recorded before its children and the children in their order, so swapped
    // siblings count as a difference.
    out.emplace_back(PathFrom(root, &object), Describe(root, object));
    for (int i = 0; i < object.ChildCount(); ++i) {
        Flatten(root, *object.GetChild(i), out);
    }
}

// A missing prototype gives an empty list instead of a crash, and the test then fails on its size
// checks.
std::vector<std::pair<std::string, Json>> Flatten(const GameObject* root) {
    std::vector<std::pair<std::string, Json>> out;
    if (root != nullptr) {
        Flatten(*root, *root, out);
    }
    return out;
}

using ExpandedLayoutsTest = leveltest::ShippedAssetsFixture;

TEST_F(ExpandedLayoutsTest, EveryShippedLayoutBuildsTheTreeItOnceSpelledOut) {
    // A second set of resources beside the engine's own, so that one layout name can be resolved
    // to both trees.
    engine::Resources writtenOut({kWrittenOut, ZINTRA_BUILT_ASSETS});
    int compared = 0;
    // The written-out copies decide what is compared; a shipped layout without such a copy is not
    // visited.
    for (const auto& file :
         std::filesystem::directory_iterator(kWrittenOut / "templates/Layouts")) {
        const std::string layout = "Layouts/" + file.path().stem().string();
        SCOPED_TRACE(layout);
        const auto expected = Flatten(writtenOut.Prototype(layout));
        const auto built = Flatten(Engine().resources().Prototype(layout));
        ASSERT_FALSE(expected.empty());
        // Has to hold before the loop, which uses one index for both lists.
        ASSERT_EQ(built.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(built[i], expected[i]);
        }
        ++compared;
    }
    // Keeps the test from passing when the folder is empty or has lost some of its files.
    EXPECT_EQ(compared, 14) << "every layout shipped when the copies were replaced";
    EXPECT_TRUE(log_.errors.empty());
}

}  // namespace
