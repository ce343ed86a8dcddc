/*
 * Checks that a component type first used through AddComponent and only later registered by name
 * has one registry entry, found both by name and by typeid, and that the entry carries the
 * registered name.
 */
#include <gtest/gtest.h>

#include "platform/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace {

class UsedBeforeNamed : public engine::Component {};

TEST(ComponentRegistryTest, ATypeUsedInCodeBeforeRegistrationTakesItsDataName) {
    engine::Engine engine({});
    engine.CreateObject("A")->AddComponent<UsedBeforeNamed>();
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<UsedBeforeNamed>("UsedBeforeNamed");
    const engine::ComponentType* byName = registry.Find("UsedBeforeNamed");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, registry.Find(typeid(UsedBeforeNamed)));
    EXPECT_EQ(byName->name, "UsedBeforeNamed");
}

}  // namespace
