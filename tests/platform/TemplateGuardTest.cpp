/*
 * Checks who may change or free an object. Objects of a template's prototype, and an object made
 * outside the scene tree, are handed to the engine's tree operations; each call must log an error
 * and leave the object as it was. Instances built from the same prototype go through similar calls
 * and must behave like any scene object. A frame is run before the checks so that deferred work
 * would have shown its effect.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class Marker : public engine::Component {};

// A template's prototype belongs to the resources, and an object outside the
// scene tree belongs to whoever made it: the scene may neither free nor adopt
// them.
class TemplateGuardTest : public testsupport::EngineFixture {
protected:
    TemplateGuardTest() : EngineFixture({ZINTRA_TEST_FIXTURES "/platform"}) {}

    // A function that returns a value can't use ASSERT, so a missing prototype is only recorded
    // here. Callers that go on to use the pointer must check it themselves.
    GameObject* Prototype() {
        GameObject* prototype = Engine().resources().Prototype("Bare");
        EXPECT_NE(prototype, nullptr);
        return prototype;
    }
};

TEST_F(TemplateGuardTest, APrototypeCannotBeDestroyed) {
    GameObject* prototype = Prototype();
    ASSERT_NE(prototype, nullptr);
    GameObject* inner = prototype->FindChild("Inner");
    Engine().Destroy(prototype);
    Engine().Destroy(inner);
    // Adding a component to a prototype's object works, but destroying that component is refused
    // like destroying the object, so the Marker must still be attached at the end.
    Engine().Destroy(inner->AddComponent<Marker>());
    Frames(1);

    EXPECT_TRUE(log_.HasError("Destroy: Bare belongs to template Bare"));
    EXPECT_TRUE(log_.HasError("Destroy: Inner belongs to template Bare"));
    EXPECT_EQ(Engine().resources().Prototype("Bare"), prototype);
    EXPECT_EQ(prototype->FindChild("Inner"), inner);
    EXPECT_EQ(inner->components().size(), 1U);
}

TEST_F(TemplateGuardTest, APrototypeCannotBeMovedActivatedOrGivenChildren) {
    GameObject* prototype = Prototype();
    ASSERT_NE(prototype, nullptr);
    GameObject* holder = Engine().CreateObject("Holder");
    prototype->SetParent(holder);
    prototype->FindChild("Inner")->SetParent(holder);
    // The reverse direction: a scene object may not become a child of a prototype either. The
    // error names Bare, the parent, and not Holder.
    holder->SetParent(prototype);
    prototype->SetActive(false);
    EXPECT_EQ(Engine().CreateObject("Stray", prototype), nullptr);
    EXPECT_EQ(Engine().Instantiate("Bare", prototype), nullptr);
    Frames(1);

    for (const char* line :
         {"SetParent: Bare belongs to template Bare", "SetParent: Inner belongs to template Bare",
          "SetParent: Bare belongs to template Bare", "SetActive: Bare belongs to template Bare",
          "CreateObject: Bare belongs to template Bare",
          "Instantiate: Bare belongs to template Bare"}) {
        EXPECT_TRUE(log_.HasError(line)) << line;
    }
    // The line for SetParent on Bare is expected twice, once for moving Bare and once for putting
    // Holder under it. HasError can't tell one from two, so the total of six does.
    EXPECT_EQ(log_.errors.size(), 6U);
    EXPECT_EQ(prototype->parent(), nullptr);
    EXPECT_TRUE(prototype->activeSelf());
    EXPECT_EQ(prototype->ChildCount(), 1);
    EXPECT_EQ(holder->parent(), &Engine().SceneRoot());
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(TemplateGuardTest, AnObjectOutsideTheSceneIsNeverAdopted) {
    // This object lives on the stack and is destroyed at the end of the test. If the scene took it
    // over or freed it, it would be destroyed twice.
    GameObject loose("Loose");
    GameObject* holder = Engine().CreateObject("Holder");
    loose.SetParent(holder);
    Engine().Destroy(&loose);
    // Holder is itself a child of the root, so this move would close the tree into a loop.
    Engine().SceneRoot().SetParent(holder);
    Frames(1);

    EXPECT_TRUE(log_.HasError("SetParent: Loose is not in the scene"));
    EXPECT_TRUE(log_.HasError("Destroy: Loose is not in the scene"));
    EXPECT_TRUE(log_.HasError("SetParent: the scene root cannot move"));
    EXPECT_EQ(loose.parent(), nullptr);
    EXPECT_EQ(holder->ChildCount(), 0);
    EXPECT_EQ(Engine().SceneRoot().parent(), nullptr);
}

TEST_F(TemplateGuardTest, InstancesOfAPrototypeAreOrdinaryObjects) {
    GameObject* prototype = Prototype();
    GameObject* holder = Engine().CreateObject("Holder");
    GameObject* clone = Engine().Instantiate("Bare", holder);
    ASSERT_NE(clone, nullptr);
    clone->FindChild("Inner")->SetParent(holder);
    clone->SetActive(false);
    Engine().Destroy(clone);
    Frames(1);

    EXPECT_TRUE(log_.errors.empty());
    // Only Inner is left under Holder: it was moved out before the clone was destroyed, so it
    // doesn't go with the clone. The prototype still has its own Inner.
    EXPECT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(prototype->ChildCount(), 1);
}

}  // namespace
