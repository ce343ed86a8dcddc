/*
 * Builds object trees from templates that place other templates, and checks what each instance
 * takes from its template and what the placing tree overrides. A probe component with a text, a
 * number and a reference to another object makes the results readable. References are the subtle
 * part: a path written in a template is resolved inside the instance, while a path in an override
 * is resolved in the tree that places it. Faulty data must be logged and skipped or cut, with the
 * rest of the tree still built.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class InstanceProbe : public engine::Component {
public:
    std::string tag;
    int count = 0;
    engine::Handle<GameObject> peer;

    // These names are the field keys used in the fixture data. The order "count" has in the error
    // text for a wrong value, component type and then field, also rests on them.
    static void Describe(engine::TypeDescription<InstanceProbe>& d) {
        d.Field("tag", &InstanceProbe::tag)
            .Field("count", &InstanceProbe::count)
            .Field("peer", &InstanceProbe::peer);
    }
};

class TemplateInstanceTest : public testsupport::EngineFixture {
protected:
    TemplateInstanceTest() : EngineFixture({ZINTRA_TEST_FIXTURES "/platform"}) {
        // The type has to be known by this name before a test builds a template that uses it, so
        // it is registered in the constructor.
        engine::ComponentRegistry::Instance().Register<InstanceProbe>("InstanceProbe");
    }
    // Returns a reference in every case, so a test can go on comparing fields. With no object or
    // no probe it records a failure and gives a default probe whose count is 0 and whose peer is
    // unset.
    static const InstanceProbe& ProbeOf(const GameObject* object) {
        static const InstanceProbe missing;
        const auto* probe = object != nullptr ? object->GetComponent<InstanceProbe>() : nullptr;
        if (probe == nullptr) {
            ADD_FAILURE() << "no probe";
            return missing;
        }
        return *probe;
    }
};

TEST_F(TemplateInstanceTest, EachInstanceIsTheTemplatesTreeWithItsOwnOverrides) {
    const GameObject* board = Engine().Instantiate("Instances/Board");
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->ChildCount(), 4);
    const GameObject* first = board->GetChild(0);
    const GameObject* second = board->GetChild(1);
    EXPECT_EQ(first->name(), "First");
    EXPECT_EQ(board->GetChild(2)->name(), "Piece") << "the template root's name, no (Clone)";

    EXPECT_EQ(first->rect().position, (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(first->rect().size, (engine::Vec2{10, 20}))
        << "members not given stay the template's";
    EXPECT_EQ(first->rect().scale, (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(second->rect().size, (engine::Vec2{30, 40}));
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());

    EXPECT_EQ(ProbeOf(first).count, 1);
    EXPECT_EQ(ProbeOf(first).tag, "piece");
    EXPECT_EQ(ProbeOf(second).count, 5) << "an overridden field";
    EXPECT_EQ(ProbeOf(second).tag, "piece") << "fields not overridden stay the template's";

    // Both First and its child Face refer to the root of their own instance, although the template
    // was written without knowing where it would be placed.
    EXPECT_EQ(ProbeOf(first).peer.Get(), first) << "the template's \".\" is the instance";
    EXPECT_EQ(ProbeOf(first->FindChild("Face")).peer.Get(), first);
    // Second overrides the reference with a path that leads to its sibling First, which only works
    // if the path starts in the board and not in Second.
    EXPECT_EQ(ProbeOf(second).peer.Get(), first) << "an override's path is in the placing tree";
    EXPECT_EQ(ProbeOf(board).peer.Get(), second->FindChild("Face"))
        << "the placing tree reaches into its instances";

    const GameObject* decorated = board->GetChild(3);
    ASSERT_EQ(decorated->components().size(), 2u);
    // The probe added by the placing tree comes after the template's own component, so it is read
    // by index. The size check above protects the index, and the cast is unchecked, so the second
    // component has to be an InstanceProbe.
    EXPECT_EQ(static_cast<const InstanceProbe*>(decorated->components()[1].get())->tag, "extra");
    ASSERT_EQ(decorated->ChildCount(), 2);
    EXPECT_EQ(decorated->GetChild(0)->name(), "Face");
    // Children added by the placing tree follow those of the template: Face is from the template
    // and Badge is the addition.
    EXPECT_EQ(decorated->GetChild(1)->name(), "Badge");
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(TemplateInstanceTest, ScenesPlaceTemplatesThatPlaceTemplates) {
    ASSERT_TRUE(Engine().LoadSceneNow("Instances"));
    GameObject* left = Engine().Find("Left");
    ASSERT_NE(left, nullptr);
    GameObject* first = left->FindChild("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ProbeOf(first).peer.Get(), first);
    // The board's reference into its second piece must still resolve when a scene places the
    // board, two levels of placing deep.
    EXPECT_EQ(ProbeOf(left).peer.Get(), left->FindDescendant("Second/Face"));
    EXPECT_EQ(ProbeOf(Engine().Find("Loose")).peer.Get(), first)
        << "a scene's override starts at a root object";

    const GameObject* second = Engine().Instantiate("Instances/Board");
    // The new board's first piece refers to itself, so its peer must differ from the piece in the
    // loaded scene. Equality would mean that references are shared between builds.
    EXPECT_NE(ProbeOf(second->GetChild(0)).peer.Get(), first) << "every build is its own tree";
    EXPECT_TRUE(log_.errors.empty());
}

// A variant: a template that is itself an instance of another.
TEST_F(TemplateInstanceTest, ATemplateCanBeAnInstanceOfAnother) {
    const GameObject* big = Engine().Instantiate("Instances/Big Piece");
    ASSERT_NE(big, nullptr);
    // The object built directly by Instantiate gets the "(Clone)" suffix, unlike the nested pieces
    // above, which keep the plain template name.
    EXPECT_EQ(big->name(), "Big Piece(Clone)");
    EXPECT_EQ(big->rect().scale, (engine::Vec3{3, 3, 1}));
    // The variant gives a scale of its own, while the size of 10 by 20 still comes from the
    // template it is based on.
    EXPECT_EQ(big->rect().size, (engine::Vec2{10, 20}));
    EXPECT_EQ(ProbeOf(big).tag, "big");
    EXPECT_EQ(ProbeOf(big).peer.Get(), big);
    EXPECT_EQ(ProbeOf(big->FindChild("Face")).peer.Get(), big);
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(TemplateInstanceTest, BadInstancesAreReportedAndTheRestBuilds) {
    // Loading succeeds in spite of the faults: each one costs only the instance or value it
    // concerns.
    ASSERT_TRUE(Engine().LoadSceneNow("Faulty Instances"));
    const char* source = "Faulty Instances: ";
    for (const std::string line : {
             "Lost: instance of unknown template Instances/Nowhere",
             "instance: instance must name a template",
             "Garbled: instance of template Instances/Unreadable that cannot be read",
             "Piece: name must be a string",
             "Bad Fields: fields must be an object keyed by component type",
             "Not Object: fields of InstanceProbe must be an object",
             "Other Type: fields of Image: the instance has no such component",
             "Wrong Value: InstanceProbe: field count: expected an integer",
         }) {
        EXPECT_TRUE(log_.HasError(source + line)) << line;
    }
    // This line starts with the template that holds the closing instance, not with the scene, and
    // ends with the chain of templates that led back to Loop A.
    EXPECT_TRUE(
        log_.HasError("Instances/Loop B: Loop B/Back: instance of Instances/Loop A inside "
                      "itself: Instances/Loop A > Instances/Loop B > Instances/Loop A"));

    EXPECT_EQ(Engine().Find("Lost"), nullptr);
    EXPECT_EQ(Engine().Find("Garbled"), nullptr);
    EXPECT_NE(Engine().Find("Piece"), nullptr) << "a bad name keeps the template's";
    EXPECT_EQ(ProbeOf(Engine().Find("Wrong Value")).count, 1) << "a bad value keeps the template's";
    const GameObject* looped = Engine().Find("Looped");
    ASSERT_NE(looped, nullptr);
    // Loop A places Loop B, whose Back would place Loop A again. Back is dropped, while its
    // neighbour Rest is built.
    EXPECT_NE(looped->FindDescendant("Loop B/Rest"), nullptr) << "the cycle is cut where it closes";
    EXPECT_EQ(looped->FindDescendant("Loop B/Back"), nullptr);
}

TEST_F(TemplateInstanceTest, ATemplateThatPlacesItselfIsCutAtOnce) {
    // The chain here starts with the template passed to Instantiate, so the very first return to
    // Loop A is already refused, without building a second round.
    const GameObject* loop = Engine().Instantiate("Instances/Loop A");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->FindDescendant("Loop B/Back"), nullptr);
    EXPECT_TRUE(
        log_.HasError("inside itself: Instances/Loop A > Instances/Loop B > Instances/Loop A"));
}

}  // namespace
