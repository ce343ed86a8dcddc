/*
 * Checks when components receive their steps as objects are activated, moved, destroyed or given
 * new components in the middle of a frame. Recorder writes "tag.step" lines into a journal that
 * the fixture owns, and Take hands them over and empties it, so each comparison covers only what
 * happened since the one before. Small helper components act inside their own steps to test the
 * order between objects. Activation takes effect at once, while destruction waits for the end of
 * the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;

// Writes every step it receives into a shared journal.
class Recorder : public Component {
public:
    // Note writes through this without a check, so it must point at a journal before any Recorder
    // is added and until the last one is destroyed.
    static inline std::vector<std::string>* journal = nullptr;
    // Adding to an active object runs create and enable before AddComponent returns, so these two
    // lines carry the default "R" and not the tag AddRecorder sets afterwards.
    std::string tag = "R";

protected:
    void Note(const char* step) { journal->push_back(tag + "." + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLatePass() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifecycleTest : public testsupport::EngineFixture {
protected:
    LifecycleTest() { Recorder::journal = &journal_; }
    ~LifecycleTest() override {
        engine_.reset();  // its teardown still writes to the journal
        Recorder::journal = nullptr;
    }

    Recorder* AddRecorder(GameObject* object, std::string tag) {
        auto* recorder = object->AddComponent<Recorder>();
        recorder->tag = std::move(tag);
        return recorder;
    }
    // Leaves an empty journal behind, so the next call returns only newer steps.
    std::vector<std::string> Take() { return std::exchange(journal_, {}); }

    std::vector<std::string> journal_;
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, StepsRunInTheirOrderEachOnce) {
    // Inactive while its components are added, so both are created in one batch.
    GameObject* object = Engine().CreateObject("A");
    object->SetActive(false);
    AddRecorder(object, "a");
    AddRecorder(object, "b");
    EXPECT_TRUE(Take().empty()) << "an inactive object waits";
    object->SetActive(true);
    EXPECT_EQ(Take(), (Steps{"a.create", "a.enable", "b.create", "b.enable"}));

    // The fixture's frame of 1/60 s is shorter than a physics step of 0.02 s, so this first frame
    // holds none.
    Frames(1);
    EXPECT_EQ(Take(), (Steps{"a.first", "b.first", "a.frame", "b.frame", "a.late", "b.late"}));

    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(Take(), (Steps{"a.disable", "b.disable", "a.enable", "b.enable"}))
        << "creation and first frame never repeat";

    Engine().Destroy(object);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    Frames(1);
    const Steps steps = Take();
    // The frame may write its ordinary steps before the object goes, so only the last four lines
    // count. Both components are disabled before either is destroyed.
    const Steps tail(steps.end() - 4, steps.end());
    EXPECT_EQ(tail, (Steps{"a.disable", "b.disable", "a.destroy", "b.destroy"}));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentsActivation) {
    GameObject* parent = Engine().CreateObject("Parent");
    parent->SetActive(false);
    GameObject* child = Engine().CreateObject("Child", parent);
    AddRecorder(child, "c");
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the object's own switch, which the sleeping parent does not touch.
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(Take(), (Steps{"c.create", "c.enable"}));

    // The only line comes from here. Switching the parent off and on afterwards reaches no
    // component, as the child's own switch is off.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Steps{"c.disable"})) << "an inactive child stays asleep";
}

// Switches descendants on and off in its enable step, as a window that shows
// only the parts that fit the moment.
struct Chooser : Component {
    std::vector<GameObject*> show;
    std::vector<GameObject*> hide;
    // Runs while the window wakes, before its descendants are settled, so these switches decide
    // which of them get their steps.
    void OnEnable() override {
        for (GameObject* object : hide) {
            object->SetActive(false);
        }
        for (GameObject* object : show) {
            object->SetActive(true);
        }
    }
};

TEST_F(LifecycleTest, AnEnableStepDecidesWhichDescendantsWakeWithIt) {
    GameObject* window = Engine().CreateObject("Window");
    window->SetActive(false);
    GameObject* panel = Engine().CreateObject("Panel", window);
    GameObject* asleep = Engine().CreateObject("Asleep", panel);
    asleep->SetActive(false);
    AddRecorder(asleep, "s");
    GameObject* awake = Engine().CreateObject("Awake", panel);
    AddRecorder(awake, "w");
    // Added while the window is inactive, so the enable step waits until both lists are filled.
    auto* chooser = window->AddComponent<Chooser>();
    chooser->show = {asleep};
    chooser->hide = {awake};

    window->SetActive(true);

    EXPECT_TRUE(asleep->activeInHierarchy());
    EXPECT_FALSE(awake->activeInHierarchy());
    // No "w" line at all: the object hidden in time was not even created. The one shown gets its
    // two steps once, not again when the window's own activation goes on.
    EXPECT_EQ(Take(), (Steps{"s.create", "s.enable"}));
}

// Looks at its sibling's components in its first-frame step.
struct Late : Component {
    static inline bool peerCreated = false;
    void OnFirstFrame() override {
        // Index 1 relies on the test adding "First" to the root before "Second".
        peerCreated = gameObject().parent()->GetChild(1)->GetComponent<Recorder>() != nullptr;
    }
};

TEST_F(LifecycleTest, FirstFrameStepSeesEveryCreationOfItsBatch) {
    GameObject* root = Engine().CreateObject("Root");
    root->SetActive(false);
    Engine().CreateObject("First", root)->AddComponent<Late>();
    AddRecorder(Engine().CreateObject("Second", root), "s");
    root->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Late::peerCreated);
}

// Adds a recorder to its object in its first tick.
struct Spawner : Component {
    void OnFrame() override {
        // Without the flag each tick would add another Recorder.
        if (!done) {
            done = true;
            gameObject().AddComponent<Recorder>();
        }
    }
    bool done = false;
};

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartInTheNext) {
    Engine().CreateObject("S")->AddComponent<Spawner>();
    Frames(1);
    // The frame still creates and enables the new component, but its first-frame step and ticks
    // wait for the next one.
    EXPECT_EQ(Take(), (Steps{"R.create", "R.enable"}));
    Frames(1);
    Steps next = Take();
    // Two frames of 1/60 s exceed 0.02 s, so a physics step falls due here; it has no part in what
    // the test compares.
    std::erase(next, "R.physics");
    EXPECT_EQ(next, (Steps{"R.first", "R.frame", "R.late"}));
}

TEST_F(LifecycleTest, DestroyedObjectStaysInItsParentUntilTheEndOfTheFrame) {
    GameObject* parent = Engine().CreateObject("Parent");
    GameObject* child = Engine().CreateObject("Child", parent);
    engine::Handle<GameObject> handle(child);
    Engine().Destroy(child);
    EXPECT_EQ(parent->ChildCount(), 1);
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_FALSE(handle) << "a handle knows its object is gone";
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObjectAtTheEndOfTheFrame) {
    GameObject* object = Engine().CreateObject("A");
    Recorder* recorder = AddRecorder(object, "r");
    engine::Handle<Recorder> handle(recorder);
    Frames(1);
    Take();
    Engine().Destroy(recorder);
    // Until the frame ends the component is still found on its object, just as a destroyed child
    // is still counted by its parent.
    EXPECT_NE(object->GetComponent<Recorder>(), nullptr);
    Frames(1);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(handle);
    const Steps steps = Take();
    // Earlier lines are the component's ordinary steps in its last frame. The two compared here
    // must exist, or the iterator would run before the start.
    EXPECT_EQ(Steps(steps.end() - 2, steps.end()), (Steps{"r.disable", "r.destroy"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    GameObject* asleep = Engine().CreateObject("Asleep");
    asleep->SetActive(false);
    GameObject* moving = Engine().CreateObject("Moving");
    AddRecorder(moving, "m");
    // Drops the create and enable lines written while the recorder was added to an active object.
    Take();
    moving->SetParent(asleep);
    EXPECT_FALSE(moving->activeInHierarchy());
    EXPECT_EQ(Take(), (Steps{"m.disable"}));
    // Moving back under an active parent enables again without a second create; the 0 puts the
    // object first among the roots.
    moving->SetParent(&Engine().SceneRoot(), 0);
    EXPECT_EQ(Take(), (Steps{"m.enable"}));
    EXPECT_EQ(moving->SiblingIndex(), 0);
}

TEST_F(LifecycleTest, PathsFromTheSceneRootSeeActiveObjectsOnlyButChildNamesSeeAll) {
    GameObject* canvas = Engine().CreateObject("Canvas");
    GameObject* blocker = Engine().CreateObject("InputBlocker", canvas);
    Engine().CreateObject("Panel Main", canvas);
    blocker->SetActive(false);
    // InputBlocker was added first, so Panel Main is child 1.
    EXPECT_EQ(Engine().Find("Canvas/Panel Main"), canvas->GetChild(1));
    EXPECT_EQ(Engine().Find("Canvas/InputBlocker"), nullptr);
    EXPECT_EQ(canvas->FindChild("InputBlocker"), blocker);
    EXPECT_EQ(canvas->FindDescendant("InputBlocker"), blocker);
    EXPECT_EQ(Engine().Find("Nowhere/Panel Main"), nullptr);
}

}  // namespace
