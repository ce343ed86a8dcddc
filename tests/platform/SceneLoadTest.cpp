/*
 * Checks how scenes and templates are built from the test asset folder, when a new scene replaces
 * the old one, and what stays usable after bad data. Probe binds text, numbers, a reference and
 * resources, and its creation step adds its tag to a static list, along with the name of its peer
 * if it can see one. That list shows the order of creation and whether references were already
 * bound. LoadSceneNow loads within the call, while LoadScene waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Records its creation in order, with what it could see of its reference then.
class Probe : public engine::Component {
public:
    static inline std::vector<std::string> created;

    std::string tag;
    bool keepAlive = false;
    int count = 0;
    engine::Handle<GameObject> peer;
    engine::Picture picture;
    engine::Sound sound;

    static void Describe(engine::TypeDescription<Probe>& d) {
        d.Field("tag", &Probe::tag)
            .Field("keepAlive", &Probe::keepAlive)
            .Field("count", &Probe::count)
            .Field("peer", &Probe::peer)
            .Field("picture", &Probe::picture)
            .Field("sound", &Probe::sound);
    }

protected:
    void OnCreate() override {
        // The name is added only if the reference already resolves, so "early sees Child" shows
        // that binding came before creation.
        created.push_back(tag + (peer ? " sees " + peer->name() : ""));
        if (keepAlive) {
            // Marks the object from inside its own creation step, so it is already kept when a
            // later load clears the scene.
            engine::Engine::Current().KeepAlive(&gameObject());
        }
    }
};

class SceneLoadTest : public testsupport::EngineFixture {
protected:
    SceneLoadTest() : EngineFixture({ZINTRA_TEST_FIXTURES "/platform"}) {
        engine::ComponentRegistry::Instance().Register<Probe>("Probe");
        // The list is static and would otherwise still hold the entries of an earlier test.
        Probe::created.clear();
    }
};

TEST_F(SceneLoadTest, BuildsEveryObjectAndBindsReferencesBeforeAnyCreationStep) {
    ASSERT_TRUE(Engine().LoadSceneNow("First"));
    EXPECT_EQ(Probe::created, (std::vector<std::string>{"keeper", "early sees Child", "late"}))
        << "creation in data order; an inactive object waits";
    EXPECT_EQ(Engine().LoadedSceneName(), "First");
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(SceneLoadTest, LoadingASceneReplacesAllButKeptObjectsAtTheEndOfTheFrame) {
    ASSERT_TRUE(Engine().LoadSceneNow("First"));
    // Handles rather than pointers, because one of these objects is gone after the load and a
    // handle can still be asked about it.
    engine::Handle<GameObject> keeper(Engine().Find("Keeper"));
    engine::Handle<GameObject> early(Engine().Find("Early"));
    Engine().LoadScene("Second");
    EXPECT_TRUE(early) << "nothing changes before the end of the frame";
    EXPECT_EQ(Engine().LoadedSceneName(), "First");
    Frames(1);
    EXPECT_EQ(Engine().LoadedSceneName(), "Second");
    EXPECT_FALSE(early);
    EXPECT_TRUE(keeper) << "kept alive across the load";
    EXPECT_NE(Engine().Find("Fresh"), nullptr);
    // What is left is the kept object and the new scene's own root; the rest of the first scene is
    // gone.
    EXPECT_EQ(Engine().SceneRoot().ChildCount(), 2);
}

TEST_F(SceneLoadTest, TemplatesInstantiateAsClonesWithTheirResources) {
    GameObject* parent = Engine().CreateObject("Parent");
    GameObject* token = Engine().Instantiate("Token", parent);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->name(), "Token(Clone)");
    EXPECT_EQ(token->parent(), parent);
    const auto* probe = token->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->peer.Get(), token->FindChild("Face")) << "paths are inside the template";
    ASSERT_NE(probe->picture, nullptr);
    EXPECT_EQ(probe->picture->name, "Dot");
    EXPECT_EQ(probe->picture->width, 3);
    EXPECT_EQ(probe->picture->height, 2);
    ASSERT_NE(probe->sound, nullptr);
    EXPECT_FLOAT_EQ(probe->sound->duration, 0.25f);
    // Compares the pictures themselves, not their contents: a second load of the same path gives
    // back the one the clone holds.
    EXPECT_EQ(Engine().resources().LoadPicture("Sprites/Dot"), probe->picture) << "cached";

    GameObject* second = Engine().Instantiate("Token");
    // Each clone's reference leads to its own "Face", not to that of the first clone.
    EXPECT_NE(second->GetComponent<Probe>()->peer.Get(), probe->peer.Get());
}

TEST_F(SceneLoadTest, BadDataGivesErrorLinesAndLeavesTheRestUsable) {
    // Faults inside a readable scene do not fail the load: an unknown type, an unknown field, a
    // value of the wrong kind and a missing picture each give a line, and the rest is built.
    ASSERT_TRUE(Engine().LoadSceneNow("Faulty"));
    EXPECT_TRUE(log_.HasError("unknown component type NoSuchComponent"));
    EXPECT_TRUE(log_.HasError("unknown field noSuchField"));
    EXPECT_TRUE(log_.HasError("field count: expected an integer"));
    EXPECT_TRUE(log_.HasError("Picture Sprites/Missing not found"));
    const auto* probe = Engine().Find("Good")->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->tag, "good") << "the fields that fit are still bound";

    log_.errors.clear();
    // Text that cannot be parsed fails the load as a whole, before the scene in play is touched; a
    // scene that is not there does the same.
    EXPECT_FALSE(Engine().LoadSceneNow("Broken"));
    EXPECT_TRUE(log_.HasError("Broken.json is not valid JSON"));
    EXPECT_EQ(Engine().LoadedSceneName(), "Faulty") << "the scene in play stays";
    EXPECT_FALSE(Engine().LoadSceneNow("Nowhere"));
    EXPECT_TRUE(log_.HasError("Scene Nowhere not found"));
    EXPECT_EQ(Engine().Instantiate("NoTemplate"), nullptr);
    EXPECT_TRUE(log_.HasError("Template NoTemplate not found"));
}

TEST_F(SceneLoadTest, DataPathsNeverLeaveTheAssetRoots) {
    // Taken literally, this path leads out of the root and back to the picture that "Sprites/Dot"
    // loads, so the null comes from the path and not from a missing file.
    EXPECT_EQ(Engine().resources().LoadPicture("../platform/Sprites/Dot"), nullptr);
    EXPECT_EQ(Engine().resources().LoadPicture("/etc/passwd"), nullptr);
}

}  // namespace
