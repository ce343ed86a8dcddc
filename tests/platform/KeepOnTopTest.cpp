/*
 * Checks that a root kept on top stays the last child of the scene root while other roots are
 * created and a scene is loaded. Its place is free again once it is destroyed, and a refused
 * request leaves the order alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

class KeepOnTopTest : public testsupport::EngineFixture {
protected:
    KeepOnTopTest() : EngineFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "platform"}) {}

    // Needs at least one root; with none the index would be -1.
    std::string LastRoot() {
        engine::GameObject& root = Engine().SceneRoot();
        return root.GetChild(root.ChildCount() - 1)->name();
    }
};

TEST_F(KeepOnTopTest, ARootKeptOnTopStaysLastThroughNewRootsAndSceneLoads) {
    ASSERT_TRUE(Engine().LoadSceneNow("Plain"));
    Engine().KeepOnTop(Engine().CreateObject("Overlay"));
    EXPECT_EQ(LastRoot(), "Overlay");

    Engine().CreateObject("Later");
    EXPECT_EQ(LastRoot(), "Overlay");
    ASSERT_TRUE(Engine().LoadSceneNow("Second"));
    EXPECT_EQ(LastRoot(), "Overlay");
    EXPECT_EQ(Engine().SceneRoot().FindChild("Later"), nullptr);

    // Gone, it holds no place.
    Engine().Destroy(Engine().Find("Overlay"));
    Frames(1);
    Engine().CreateObject("Latest");
    EXPECT_EQ(LastRoot(), "Latest");
}

TEST_F(KeepOnTopTest, OnlyARootCanBeKeptOnTop) {
    engine::GameObject* parent = Engine().CreateObject("Parent");
    Engine().KeepOnTop(Engine().CreateObject("Child", parent));
    Engine().KeepOnTop(nullptr);
    // One line for the child and one for null. The next root created then comes last, so neither
    // request took hold.
    EXPECT_EQ(log_.errors.size(), 2u);
    Engine().CreateObject("Sibling");
    EXPECT_EQ(LastRoot(), "Sibling");
}

}  // namespace
