#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "menu/ZintraReview.h"
#include "platform/services/StoreReview.h"

namespace menutest {
namespace {

// A null line means that no rating message is expected.
struct ReviewCase {
    std::string scene;
    bool allows;
    int requests;
    const char* line;
};

class ZintraReviewTest : public MenuFixture, public testing::WithParamInterface<ReviewCase> {};

TEST_P(ZintraReviewTest, AWindowAsksForARatingOnlyOutsideTheMenu) {
    engine::DesktopStoreReview review(GetParam().allows);
    Engine().SetStoreReview(&review);
    ASSERT_TRUE(Engine().LoadSceneNow(GetParam().scene));
    // Added after the scene has loaded, since the scene decides whether it asks.
    Object("Completed Window")->AddComponent<zintra::ZintraReview>();
    Seconds(3);
    EXPECT_EQ(review.requests(), GetParam().requests);
    if (GetParam().line != nullptr) {
        EXPECT_TRUE(log_.HasDebug(GetParam().line));
    } else {
        EXPECT_FALSE(log_.HasDebug("Display Rating"));
    }
    // The review object is local to this test and the engine outlives it, so the pointer is taken
    // back.
    Engine().SetStoreReview(nullptr);
}

// A refusing store counts no request, just like the menu; only the log line tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ZintraReviewTest,
    testing::Values(ReviewCase{"Menu", true, 0, nullptr},
                    ReviewCase{"Challenge", true, 1, "Attempt to Display Rating..."},
                    ReviewCase{"Challenge", false, 0, "Failed to Display Rating..."}));

}  // namespace
}  // namespace menutest
