/*
 * Changes the object tree from inside component steps and checks that the engine either refuses
 * the change or carries it out without harm. A hook component runs an action given by the test
 * when its chosen step comes up. Loading a scene at once or running a frame from within a step
 * must be refused with an error, and the work in progress must finish. Creating, moving and
 * destroying objects during teardown is allowed and must leave a consistent tree.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

enum class Step { Enable, Frame, Disable, Destroy };

// Runs what a test gives it from the step it watches.
class Hook : public engine::Component {
public:
    Step step = Step::Frame;
    std::function<void(Hook&)> action;
    int frames = 0;
    int destroyed = 0;

protected:
    void OnEnable() override { Run(Step::Enable); }
    void OnFrame() override {
        ++frames;
        Run(Step::Frame);
    }
    void OnDisable() override { Run(Step::Disable); }
    void OnDestroy() override {
        ++destroyed;
        Run(Step::Destroy);
    }

private:
    // Does nothing while the action is empty, so a hook that isn't armed merely counts its frames
    // and its destruction.
    void Run(Step now) {
        if (now == step && action) {
            action(*this);
        }
    }
};

class TreeChangeGuardTest : public testsupport::EngineFixture {
protected:
    TreeChangeGuardTest() : EngineFixture({ZINTRA_TEST_FIXTURES "/platform"}) {}

    Hook* AddHook(const char* name, GameObject* parent = nullptr) {
        return Engine().CreateObject(name, parent)->AddComponent<Hook>();
    }
    // Works on a hook that is already in the tree. Steps that ran while it was being added found
    // no action, so they can't trigger the test early.
    static void Arm(Hook* hook, Step step, std::function<void(Hook&)> action) {
        hook->step = step;
        hook->action = std::move(action);
    }
};

TEST_F(TreeChangeGuardTest, LoadingASceneAtOnceFromAFrameIsRefused) {
    ASSERT_TRUE(Engine().LoadSceneNow("Plain"));
    Hook* loader = AddHook("Loader");
    Hook* after = AddHook("After");
    // Starts as true so that only a refused load can make it false; an action that never ran would
    // fail the check.
    bool loaded = true;
    Arm(loader, Step::Frame,
        [&loaded](Hook&) { loaded = engine::Engine::Current().LoadSceneNow("First"); });
    Frames(2);

    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log_.HasError("LoadSceneNow First refused while steps run"));
    EXPECT_EQ(Engine().LoadedSceneName(), "Plain");
    EXPECT_EQ(after->frames, 2) << "the rest of the frame still runs";
    EXPECT_NE(Engine().Find("Plain"), nullptr);
}

// Each case reaches its step in another way, and none of them through a frame. The first two leave
// the scene's object and the hooked one, hence 2. In the last, the outer load succeeds and
// replaces both with one fresh object, while the nested load made from the destruction step is
// refused.
TEST_F(TreeChangeGuardTest, LoadingASceneAtOnceFromAStepOutsideAFrameIsRefused) {
    struct Case {
        const char* name;
        Step step;
        std::function<void(engine::Engine&, Hook&)> trigger;
        int objectsAfter;
    };
    const Case cases[] = {
        {"enable step", Step::Enable,
         [](engine::Engine&, Hook& hook) {
             // The hook was enabled before it was armed, so the object is switched off and on
             // again to bring the enable step round with the action in place.
             hook.gameObject().SetActive(false);
             hook.gameObject().SetActive(true);
         },
         2},
        {"disable step", Step::Disable, [](engine::Engine&, Hook& hook) { hook.SetEnabled(false); },
         2},
        {"destruction step of a load", Step::Destroy,
         [](engine::Engine& engine, Hook&) { EXPECT_TRUE(engine.LoadSceneNow("Plain")); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Engine().LoadSceneNow("Plain"));
        log_.errors.clear();
        Hook* hook = AddHook("Hooked");
        // In the destruction case the trigger frees the hook, so the raw pointer can't be used
        // afterwards. The handle tells whether it survived.
        const engine::Handle<Hook> handle(hook);
        bool loaded = true;
        Arm(hook, c.step,
            [&loaded](Hook&) { loaded = engine::Engine::Current().LoadSceneNow("Plain"); });
        c.trigger(Engine(), *hook);

        EXPECT_FALSE(loaded);
        EXPECT_TRUE(log_.HasError("LoadSceneNow Plain refused while steps run"));
        EXPECT_EQ(Engine().SceneRoot().ChildCount(), c.objectsAfter);
        // A surviving hook is torn down later, when `loaded` of this round no longer exists.
        // Emptying the action keeps a late step from writing through that dead reference.
        if (handle) {
            handle->action = nullptr;
        }
    }
}

TEST_F(TreeChangeGuardTest, RunningAFrameFromAFrameIsRefused) {
    Hook* hook = AddHook("Nested");
    // Without the refusal the nested frame would run this same action again, and so on without
    // end. One counted frame shows that the inner call ran no step.
    Arm(hook, Step::Frame, [](Hook&) { engine::Engine::Current().RunFrame(1.0 / 60.0); });
    AddHook("After");
    Frames(1);

    EXPECT_TRUE(log_.HasError("RunFrame refused while steps run"));
    EXPECT_EQ(hook->frames, 1);
}

TEST_F(TreeChangeGuardTest, ChangesMadeDuringDestructionStepsLandSafely) {
    Hook* doomed = AddHook("Doomed");
    doomed->gameObject().AddComponent<Hook>();
    GameObject* other = Engine().CreateObject("Other");
    Arm(doomed, Step::Destroy, [other](Hook& self) {
        // Adds components and a child to the object being taken apart, and dooms another object
        // while the flush is running. A loop over the components that held on to iterators would
        // break if the list moved its storage as it grew.
        for (int i = 0; i < 8; ++i) {
            self.gameObject().AddComponent<Hook>();
        }
        engine::Engine::Current().CreateObject("Born", &self.gameObject());
        engine::Engine::Current().Destroy(other);
    });
    // The handles are made while both objects still exist, as the raw pointers can't be tested
    // once the objects are gone.
    engine::Handle<GameObject> doomedObject(&doomed->gameObject());
    engine::Handle<GameObject> otherObject(other);
    Engine().Destroy(&doomed->gameObject());
    Frames(1);

    EXPECT_FALSE(doomedObject);
    EXPECT_FALSE(otherObject) << "destroyed in the same flush";
    EXPECT_EQ(Engine().SceneRoot().ChildCount(), 0);
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(TreeChangeGuardTest, AnObjectMovedOutOfADoomedSubtreeLivesOnWhereItWent) {
    // Disabling and destruction are separate steps of the teardown, so the rescue is tried from
    // each. The child must stop counting as doomed in both.
    for (const Step step : {Step::Disable, Step::Destroy}) {
        SCOPED_TRACE(step == Step::Disable ? "moved by a disable step" : "moved by a destruction");
        GameObject* holder = Engine().CreateObject("Holder");
        Hook* doomed = AddHook("Doomed");
        Hook* rescued = AddHook("Rescued", &doomed->gameObject());
        Arm(doomed, step, [rescued, holder](Hook&) { rescued->gameObject().SetParent(holder); });
        Engine().Destroy(&doomed->gameObject());
        Frames(1);

        engine::Handle<Hook> alive(rescued);
        ASSERT_TRUE(alive);
        EXPECT_EQ(rescued->gameObject().parent(), holder);
        EXPECT_TRUE(rescued->IsActiveAndEnabled());
        EXPECT_EQ(rescued->destroyed, 0);
        // Clears the scene for the next round. The rescued object now belongs to Holder and goes
        // with it.
        Engine().Destroy(holder);
        Frames(1);
    }
    EXPECT_TRUE(log_.errors.empty());
}

}  // namespace
