#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/animation/Animation.h"
#include "support/EngineFixture.h"

namespace {

// A clip whose first pose switches its own object off ends at once, as any
// clip cut short by deactivation does.
class ClipDeactivatingItsObjectTest : public testsupport::EngineFixture {
protected:
    ClipDeactivatingItsObjectTest() : EngineFixture({ZINTRA_TEST_FIXTURES "/platform"}) {}
};

TEST_F(ClipDeactivatingItsObjectTest, EndsTheClipWhenItsFirstPoseHidesTheObject) {
    engine::GameObject* object = Engine().CreateObject("Hidden");
    auto* animation = object->AddComponent<engine::Animation>();
    animation->Play("HideSelf");
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(animation->IsPlaying());
    object->SetActive(true);
    Frames(40);
    EXPECT_TRUE(object->activeSelf()) << "the ended clip poses nothing more";
    EXPECT_TRUE(log_.errors.empty());
}

}  // namespace
