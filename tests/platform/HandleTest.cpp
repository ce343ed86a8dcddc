/*
 * Checks what a Handle tells about an object that is destroyed. It stays true until the frame
 * ends, then reads false while IsSet remains true, and it does not equal a handle to the object
 * created next. In debug builds, dereferencing a stale or an empty handle ends the process with a
 * message.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Handle;

class HandleTest : public testsupport::EngineFixture {};

TEST_F(HandleTest, AHandleReadsEmptyOnceItsObjectIsGone) {
    Handle<GameObject> handle(Engine().CreateObject("Short"));
    ASSERT_TRUE(handle);
    Engine().Destroy(handle.Get());
    EXPECT_TRUE(handle) << "alive until the end of the frame";
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle.IsSet());
    // The freed slot serves the next object under a new generation.
    Handle<GameObject> next(Engine().CreateObject("Next"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(handle == next);
}

TEST_F(HandleTest, DereferencingAStaleOrEmptyHandleFailsLoudly) {
#ifdef NDEBUG
    GTEST_SKIP() << "debug checks are compiled out";
#else
    // Runs each death statement in a freshly started test process instead of a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Handle<GameObject> stale(Engine().CreateObject("Stale"));
    Engine().Destroy(stale.Get());
    Frames(1);
    const Handle<GameObject> empty;
    EXPECT_DEATH((void)stale->name(), "stale or empty handle");
    EXPECT_DEATH((void)(*empty).name(), "stale or empty handle");
#endif
}

}  // namespace
