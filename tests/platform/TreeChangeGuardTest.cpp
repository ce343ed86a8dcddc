#include <gtest/gtest.h>

#include <functional>

#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Runs what a test gives it from one of its steps.
class Hook : public engine::Component {
public:
    std::function<void(Hook&)> onFrame;
    std::function<void(Hook&)> onDestroy;
    int frames = 0;

protected:
    void OnFrame() override {
        ++frames;
        if (onFrame) {
            onFrame(*this);
        }
    }
    void OnDestroy() override {
        if (onDestroy) {
            onDestroy(*this);
        }
    }
};

class TreeChangeGuardTest : public testsupport::EngineFixture {
protected:
    TreeChangeGuardTest() : EngineFixture({ZINTRA_TEST_FIXTURES "/platform"}) {}

    Hook* AddHook(const char* name) { return Engine().CreateObject(name)->AddComponent<Hook>(); }
};

TEST_F(TreeChangeGuardTest, LoadingASceneAtOnceFromAFrameIsRefused) {
    ASSERT_TRUE(Engine().LoadSceneNow("Plain"));
    Hook* loader = AddHook("Loader");
    Hook* after = AddHook("After");
    bool loaded = true;
    loader->onFrame = [&loaded](Hook&) {
        loaded = engine::Engine::Current().LoadSceneNow("First");
    };
    Frames(2);

    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log_.HasError("LoadSceneNow First refused while steps run"));
    EXPECT_EQ(Engine().LoadedSceneName(), "Plain");
    EXPECT_EQ(after->frames, 2) << "the rest of the frame still runs";
    EXPECT_NE(Engine().Find("Plain"), nullptr);
}

TEST_F(TreeChangeGuardTest, LoadingASceneAtOnceFromADestructionStepIsRefused) {
    ASSERT_TRUE(Engine().LoadSceneNow("Plain"));
    Hook* leaver = AddHook("Leaver");
    AddHook("Other");
    bool loaded = true;
    leaver->onDestroy = [&loaded](Hook&) {
        loaded = engine::Engine::Current().LoadSceneNow("Plain");
    };
    ASSERT_TRUE(Engine().LoadSceneNow("Plain"));

    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log_.HasError("LoadSceneNow Plain refused while steps run"));
    EXPECT_EQ(Engine().SceneRoot().ChildCount(), 1);
}

TEST_F(TreeChangeGuardTest, RunningAFrameFromAFrameIsRefused) {
    Hook* hook = AddHook("Nested");
    hook->onFrame = [](Hook&) { engine::Engine::Current().RunFrame(1.0 / 60.0); };
    AddHook("After");
    Frames(1);

    EXPECT_TRUE(log_.HasError("RunFrame refused while steps run"));
    EXPECT_EQ(hook->frames, 1);
}

TEST_F(TreeChangeGuardTest, ChangesMadeDuringDestructionStepsLandSafely) {
    Hook* doomed = AddHook("Doomed");
    doomed->gameObject().AddComponent<Hook>();
    GameObject* other = Engine().CreateObject("Other");
    doomed->onDestroy = [other](Hook& self) {
        for (int i = 0; i < 8; ++i) {
            self.gameObject().AddComponent<Hook>();
        }
        engine::Engine::Current().CreateObject("Born", &self.gameObject());
        engine::Engine::Current().Destroy(other);
    };
    engine::Handle<GameObject> doomedObject(&doomed->gameObject());
    engine::Handle<GameObject> otherObject(other);
    Engine().Destroy(&doomed->gameObject());
    Frames(1);

    EXPECT_FALSE(doomedObject);
    EXPECT_FALSE(otherObject) << "destroyed in the same flush";
    EXPECT_EQ(Engine().SceneRoot().ChildCount(), 0);
    EXPECT_TRUE(log_.errors.empty());
}

}  // namespace
