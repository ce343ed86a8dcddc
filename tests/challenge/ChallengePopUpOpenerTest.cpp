/*
 * Opens a map node in scenes that lack a usable pop-up and expects a single error with nothing
 * shown. One parameterized test runs per scene, each cutting the path from canvas to container to
 * loader at a different point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "challenge/ChallengeComponents.h"
#include "challenge/ChallengePopUpOpener.h"
#include "core/CoreComponents.h"
#include "platform/EngineComponents.h"
#include "support/EngineFixture.h"

namespace {

using zintra::ChallengePopUpOpener;

struct SceneWithoutPopUp {
    const char* name;
    bool canvas;
    bool container;
};

// GoogleTest finds this overload through the type's namespace and prints the scene's name instead
// of its raw bytes.
void PrintTo(const SceneWithoutPopUp& c, std::ostream* out) {
    *out << c.name;
}

class ChallengePopUpOpenerTest : public testsupport::EngineFixture,
                                 public testing::WithParamInterface<SceneWithoutPopUp> {
protected:
    // The component types are registered before a test builds its scene from them.
    ChallengePopUpOpenerTest() {
        engine::RegisterEngineComponents();
        zintra::RegisterCoreComponents();
        zintra::RegisterChallengeComponents();
    }
    // The engine goes first, while the fixture's other members, such as the log, still exist.
    ~ChallengePopUpOpenerTest() override { engine_.reset(); }
};

// A node placed where the scene has no pop-up to open: one error line, and
// nothing is opened.
TEST_P(ChallengePopUpOpenerTest, WithoutThePopUpANodeLogsOneErrorAndOpensNothing) {
    const SceneWithoutPopUp& scene = GetParam();
    // Without a canvas the parent is called Map, so the lookup already fails at the first part of
    // the path.
    engine::GameObject* canvas = Engine().CreateObject(scene.canvas ? "Canvas" : "Map");
    if (scene.container) {
        // Its loader is missing.
        Engine().CreateObject("Challenge Container", canvas)->SetActive(false);
    }
    auto* opener = Engine()
                       .CreateObject("Hare Island - Chapter 1", canvas)
                       ->AddComponent<ChallengePopUpOpener>();
    Frames(1);
    opener->Open();
    // ElementsAre also fixes the number of errors, so a second line from the same attempt would
    // fail the test.
    EXPECT_THAT(log_.errors,
                testing::ElementsAre("Node Hare Island - Chapter 1: no challenge pop-up at "
                                     "Canvas/Challenge Container to open"));
    // Only the third scene has a container, and it must stay inactive as it was created.
    if (engine::GameObject* container = canvas->FindChild("Challenge Container")) {
        EXPECT_FALSE(container->activeSelf());
    }
}

// The last function turns the scene name into the test's suffix, so names may hold only letters,
// digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Scenes, ChallengePopUpOpenerTest,
                         testing::Values(SceneWithoutPopUp{"NoCanvas", false, false},
                                         SceneWithoutPopUp{"NoContainer", true, false},
                                         SceneWithoutPopUp{"ContainerWithoutLoader", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
