#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "challenge/ChallengeStart.h"
#include "platform/Engine.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/LogCapture.h"
#include "support/RetypedMembers.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// Past the preview and into play of the first level.
constexpr long long kFramesPlayed = 60LL * 6;

Json ShippedTemplate(const std::string& relative) {
    std::ifstream in(fs::path(ZINTRA_BUILT_ASSETS) / "templates" / relative);
    return Json::parse(in);
}

// Plays the shipped challenge BAT_05 with one of its templates replaced by
// `document`, as the command line starts it, on a fresh engine.
void PlayWith(const std::string& relative, const Json& document, const fs::path& root) {
    const fs::path file = root / "templates" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << document.dump();
    engine::MemorySettingsStore settings;
    engine::Engine engine({{root, ZINTRA_BUILT_ASSETS}});
    engine.SetSettings(&settings);
    settings.SetString("_Tutorial", "OK");  // past the first run
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    zintra::StartChallengeNow("BAT_05");
    zintra::RunHeadless(engine, kFramesPlayed);
}

class RetypedChallengeTest : public testing::TestWithParam<const char*> {
protected:
    RetypedChallengeTest() { zintra::RegisterAllComponents(); }
    test_support::TempDirectory directory;
};

// Each value of another kind in a level's or a challenge's template is an
// error line; the game plays on without an exception escaping a frame.
TEST_P(RetypedChallengeTest, EveryValueOfAnotherKindIsAnErrorLineAndPlayGoesOn) {
    for (const auto& variant : testsupport::EachMemberRetyped(ShippedTemplate(GetParam()))) {
        testsupport::LogCapture log;
        EXPECT_NO_THROW(PlayWith(GetParam(), variant.document, directory.Path())) << variant.where;
        if (!variant.IsEmptyTemplateReference()) {
            EXPECT_FALSE(log.errors.empty()) << variant.where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, RetypedChallengeTest,
                         testing::Values("Challenges/BAT_05.json", "Levels/BAT_05 Level 1.json"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? "Challenge" : "Level";
                         });

}  // namespace
