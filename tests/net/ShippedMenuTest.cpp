/*
 * Loads the built Menu scene twice without a network backend and checks that a single WebManager
 * survives. The store is bound and marked as past the first run before any scene loads, and the
 * frames run after each load give the failed requests time to arrive.
 */
#include <gtest/gtest.h>

#include "net/WebManager.h"
#include "platform/GameObject.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"

namespace {

// The shipped menu over the built assets, with no network backend: the
// engine's offline fallback answers every request with a network error.
class ShippedMenuTest : public testsupport::EngineFixture {
protected:
    ShippedMenuTest() : EngineFixture({ZINTRA_BUILT_ASSETS}) {
        testsupport::RegisterGameComponents();
        Engine().SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");  // past the first run
    }
    // Ends the engine while store_, which it points to, still exists.
    ~ShippedMenuTest() override { engine_.reset(); }

    // Looks only among the direct children of the scene root and gives -1 for a missing name.
    int RootIndex(const char* name) const {
        const engine::GameObject* object = engine_->SceneRoot().FindChild(name);
        return object != nullptr ? object->SiblingIndex() : -1;
    }

    engine::MemorySettingsStore store_;
};

TEST_F(ShippedMenuTest, TheClientStartsAfterThePlayerStoreAndStaysOneAcrossLoads) {
    ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
    // Sibling order is checked because the client must come directly after the player store.
    EXPECT_EQ(RootIndex("WebManager"), RootIndex("ZintraInfo") + 1);
    zintra::WebManager* client = zintra::WebManager::instance;
    ASSERT_NE(client, nullptr);
    Frames(10);
    EXPECT_TRUE(log_.HasDebug("--- NO TRAFFIC ALLOWED ---"));

    ASSERT_TRUE(Engine().LoadSceneNow("Menu"));
    Frames(10);
    // The second load brings the scene's own WebManager again, yet the first must remain the
    // instance.
    EXPECT_EQ(zintra::WebManager::instance, client);
    int clients = 0;
    for (int i = 0; i < Engine().SceneRoot().ChildCount(); ++i) {
        // The comparison adds 1 for each root object that carries a client, so a leftover copy
        // would raise the sum to 2.
        clients += Engine().SceneRoot().GetChild(i)->GetComponent<zintra::WebManager>() != nullptr;
    }
    EXPECT_EQ(clients, 1);
    EXPECT_TRUE(log_.errors.empty());
}

}  // namespace
