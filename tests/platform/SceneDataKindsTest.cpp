/*
 * Feeds the scene builder values of the wrong kind and checks that they end as error lines naming
 * the source, not as exceptions. Gauge offers a field of each kind that data can bind, and
 * kTemplate is a fitting template that uses them all. The tests work on altered copies of it, one
 * member at a time, both as a template and inside a scene. The last one puts a built object into
 * the scene and calls its operation through a Binding.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ComponentRegistry.h"
#include "platform/SceneBuilder.h"
#include "platform/ui/Binding.h"
#include "support/EngineFixture.h"
#include "support/RetypedMembers.h"

namespace {

using engine::Json;

// A component with a field of each kind that scene data binds.
class Gauge : public engine::Component {
public:
    std::string label;
    int count = 0;
    float level = 0;
    bool lit = false;
    engine::Vec3 offset;
    std::vector<int> marks;
    engine::Handle<engine::GameObject> peer;
    int calls = 0;
    // Starts at -1 so that a call with the default 0 can be told from no call at all.
    int lastStep = -1;

    static void Describe(engine::TypeDescription<Gauge>& d) {
        d.Field("label", &Gauge::label)
            .Field("count", &Gauge::count)
            .Field("level", &Gauge::level)
            .Field("lit", &Gauge::lit)
            .Field("offset", &Gauge::offset)
            .Field("marks", &Gauge::marks)
            .Field("peer", &Gauge::peer)
            .Operation("Step", &Gauge::Step);
    }
    void Step(int step) {
        ++calls;
        lastStep = step;
    }
};

// Has to build without an error line, since the retyped variants count on their one change being
// the only fault. "peer" names the child below by its path inside the template, and that child
// shows that a name alone is enough.
const Json kTemplate = Json::parse(R"({
    "name": "Dial", "active": true,
    "rect": {"position": [1, 2, 3], "scale": [1, 1, 1], "rotation": 0, "size": [10, 20],
             "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5]},
    "components": [{"type": "Gauge", "enabled": true, "label": "a", "count": 3, "level": 0.5,
                    "lit": true, "offset": [0, 1, 2], "marks": [1, 2], "peer": "Needle"}],
    "children": [{"name": "Needle"}]
})");

class SceneDataKindsTest : public testsupport::EngineFixture {
protected:
    // Runs for each test, while the registry lives as long as the process, so the same type is
    // registered under the same name again.
    SceneDataKindsTest() { engine::ComponentRegistry::Instance().Register<Gauge>("Gauge"); }
};

TEST_F(SceneDataKindsTest, TheGoodTemplateBuildsWithoutAnErrorLine) {
    EXPECT_NE(engine::SceneBuilder::BuildTemplate(kTemplate, "Dial", Engine().resources()),
              nullptr);
    // The message is only evaluated when the check fails, and then the list has a first entry.
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

// Null is the empty reference, not a value of the wrong kind.
bool IsEmptyReference(const std::string& where) {
    // The text ends in the member's path and the value put there, so this matches only a null
    // given to "peer".
    return where.ends_with("/peer = null");
}

// Every value of the wrong kind, in a template and in a scene, is one or more
// error lines naming the source, never an exception nor a silent default.
TEST_F(SceneDataKindsTest, EveryValueOfAnotherKindGivesAnErrorLineNamingTheSource) {
    // Wraps the template as the scene's only object, so the same members are also tried through
    // BuildScene.
    const Json scene = {{"objects", Json::array({kTemplate})}};
    for (const auto& variant : testsupport::EachMemberRetyped(scene)) {
        // Cleared for each variant, or a line left by an earlier one would answer for this one.
        log_.errors.clear();
        EXPECT_NO_THROW(engine::SceneBuilder::BuildScene(variant.document, "Retyped Scene",
                                                         Engine().resources()))
            << variant.where;
        // Checks both ways: a wrong kind must name the source, and the empty reference must not.
        EXPECT_EQ(log_.HasError("Retyped Scene"), !IsEmptyReference(variant.where))
            << variant.where;
    }
    for (const auto& variant : testsupport::EachMemberRetyped(kTemplate)) {
        log_.errors.clear();
        EXPECT_NO_THROW(engine::SceneBuilder::BuildTemplate(variant.document, "Retyped Template",
                                                            Engine().resources()))
            << variant.where;
        EXPECT_EQ(log_.HasError("Retyped Template"), !IsEmptyReference(variant.where))
            << variant.where;
    }
}

TEST_F(SceneDataKindsTest, AnUnknownRectangleKeyIsReportedAndTheOthersStillRead) {
    Json data = kTemplate;
    // The misspelling is the point of the test: a key the rectangle does not know. The rotation
    // set next to it must still arrive.
    data["rect"]["posiiton"] = Json::array({9, 9, 9});
    data["rect"]["rotation"] = 45;
    const auto dial = engine::SceneBuilder::BuildTemplate(data, "Dial", Engine().resources());
    ASSERT_NE(dial, nullptr);
    EXPECT_TRUE(log_.HasError("Dial: Dial: rect posiiton"));
    EXPECT_EQ(dial->rect().rotation, 45);
}

TEST_F(SceneDataKindsTest, ABindingArgumentOfTheWrongKindIsReported) {
    auto dial = engine::SceneBuilder::BuildTemplate(kTemplate, "Dial", Engine().resources());
    // The scene root takes ownership and dial is left empty, so the object is reached through the
    // returned pointer from here on.
    engine::GameObject* placed = Engine().SceneRoot().AdoptChild(std::move(dial));
    placed->ActivateIfParentActive();
    engine::Binding binding{placed, "Gauge", "Step", std::string("three")};

    // True although the text does not fit an integer: the operation still runs, with 0 in place of
    // the argument, and the mismatch goes to the log.
    EXPECT_TRUE(binding.Invoke());
    EXPECT_TRUE(log_.HasError("Gauge on Dial: operation Step"));
    EXPECT_EQ(placed->GetComponent<Gauge>()->lastStep, 0) << "the parameter's default";
    log_.errors.clear();
    engine::Binding fitting{placed, "Gauge", "Step", 3};
    EXPECT_TRUE(fitting.Invoke());
    EXPECT_EQ(placed->GetComponent<Gauge>()->lastStep, 3);
    EXPECT_TRUE(log_.errors.empty());
}

}  // namespace
