/*
 * Checks how the region answer gets into Welkap::isEEA and the settings store. The first test
 * creates a scheduler for different stored answers and tells by the debug log whether the region
 * was asked for. The second hands answers straight to the callback, without a scheduler. Both
 * places must agree afterwards, because the stored value decides whether a later scheduler asks
 * again.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/RegionCheckEEA.h"

namespace {

using adstest::AdsFixture;
using zintra::Welkap;

// isEEA is the value expected one frame after the scheduler was created; checks tells whether that
// frame had to ask for the region.
struct StoredRegion {
    // Empty: no stored answer.
    std::string stored;
    bool checks;
    std::string isEEA;
};

class RegionCheckTest : public AdsFixture {};

// The fixture's device is outside the EEA.
TEST_F(RegionCheckTest, TheSchedulerChecksOnlyWithoutAStoredAnswerAndTakesAStoredOneOver) {
    const std::vector<StoredRegion> cases{
        {"", true, "false"},
        {"unknown", true, "false"},
        {"true", false, "true"},
        {"false", false, "false"},
        // Not an answer the check writes: asked again rather than trusted.
        {"maybe", true, "false"},
    };
    Player();
    for (const auto& c : cases) {
        SCOPED_TRACE("stored " + c.stored);
        store.Delete("_isEEA");
        if (!c.stored.empty()) {
            store.SetString("_isEEA", c.stored);
        }
        // The static value and the log still hold the previous round's result, which could make
        // this round pass by mistake.
        Welkap::isEEA = "unknown";
        log_.debug.clear();
        zintra::AdManager* manager = Manager();
        // A usable stored answer is taken over during creation, whereas a check answers a frame
        // later. The stored "true" staying "true" on a device that answers NotInEEA shows that
        // nothing was asked.
        EXPECT_EQ(Welkap::isEEA, c.checks ? "unknown" : c.isEEA) << "before any answer";
        Frames(1);
        EXPECT_EQ(Welkap::isEEA, c.isEEA);
        EXPECT_EQ(store.GetString("_isEEA"), c.checks ? c.isEEA : c.stored);
        EXPECT_EQ(log_.HasDebug("Not in EEA region..."), c.checks);
        EXPECT_TRUE(log_.HasDebug("AdManager Active..."));
        Engine().Destroy(&manager->gameObject());
        Frames(1);
    }
}

TEST_F(RegionCheckTest, EachAnswerIsRecordedAsTheTableSays) {
    const std::vector<std::tuple<engine::RegionAnswer, std::string, std::string>> cases{
        {engine::RegionAnswer::InEEA, "true", "In EEA region..."},
        {engine::RegionAnswer::NotInEEA, "false", "Not in EEA region..."},
        {engine::RegionAnswer::Unknown, "unknown", "EEA region is unknown"},
    };
    for (const auto& [answer, recorded, line] : cases) {
        SCOPED_TRACE(recorded);
        // An unknown answer is stored as well; as the cases above show, a stored "unknown" leads
        // to a new check.
        zintra::RegionCheckEEA::CheckEEARegionCallback(answer);
        EXPECT_EQ(Welkap::isEEA, recorded);
        EXPECT_EQ(store.GetString("_isEEA"), recorded);
        EXPECT_TRUE(log_.HasDebug(line));
    }
}

}  // namespace
