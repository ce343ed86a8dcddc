/*
 * Checks the log's buffer of recent lines and the on-screen console that shows it. The first test
 * works on the log alone; the fixture tests find the console's panel among the root objects of a
 * real engine and read its text after a frame has run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/DebugConsoleOverlay.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::Log;

TEST(RecentLogLinesTest, KeepsTheLastLinesWithErrorsMarkedWhateverTheSink) {
    testsupport::LogCapture capture;
    // The count runs on from whatever was logged earlier, so only the difference is compared.
    const std::uint64_t before = Log::LinesWritten();
    for (std::size_t i = 0; i < Log::kRecentLineCount + 3; ++i) {
        Log::Debug("line " + std::to_string(i));
    }
    Log::Error("broken");

    const auto lines = Log::RecentLines();
    ASSERT_EQ(lines.size(), Log::kRecentLineCount);
    EXPECT_EQ(lines.front(), "line 4");
    EXPECT_EQ(lines.back(), "ERROR: broken");
    EXPECT_EQ(Log::LinesWritten() - before, Log::kRecentLineCount + 4);
    EXPECT_EQ(capture.errors, (std::vector<std::string>{"broken"}));
}

class DebugConsoleTest : public testsupport::EngineFixture {
protected:
    DebugConsoleTest()
        : EngineFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "platform"}) {}

    // Looks through the direct children of the scene root by name and returns null when there is
    // no panel. ShownText uses the result unchecked, so a test asserts that the panel exists
    // first.
    engine::GameObject* Panel() const {
        engine::GameObject& roots = engine_->SceneRoot();
        for (int i = 0; i < roots.ChildCount(); ++i) {
            if (roots.GetChild(i)->name() == engine::DebugConsoleOverlay::kObjectName) {
                return roots.GetChild(i);
            }
        }
        return nullptr;
    }
    std::string ShownText() const {
        return Panel()->FindDescendant("Band/Lines")->GetComponent<engine::Text>()->text;
    }
};

TEST_F(DebugConsoleTest, ShowsTheLatestLinesOverEveryLoadedScene) {
    ASSERT_TRUE(Engine().LoadSceneNow("First"));
    Engine().debugConsole().Initialize();
    Log::Debug("first scene line");
    Frames(1);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_NE(ShownText().find("first scene line"), std::string::npos);
    EXPECT_FALSE(Panel()->FindDescendant("Band")->GetComponent<engine::Image>()->raycastTarget)
        << "touches go through to the scene";

    Engine().LoadScene("Second");
    Frames(1);
    // Logged after the frame that brings in the second scene, so the text found below was added by
    // a console that outlived the change.
    Log::Error("second scene fault");
    Frames(1);

    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Engine().debugConsole().IsShown());
    const engine::GameObject& roots = Engine().SceneRoot();
    EXPECT_EQ(roots.GetChild(roots.ChildCount() - 1), Panel()) << "drawn after the new scene";
    EXPECT_NE(ShownText().find("ERROR: second scene fault"), std::string::npos);
}

TEST_F(DebugConsoleTest, ASecondInitialisationKeepsTheOnePanel) {
    Engine().debugConsole().Initialize();
    engine::GameObject* panel = Panel();
    Engine().debugConsole().Initialize();
    Frames(1);
    EXPECT_EQ(Panel(), panel);
    EXPECT_EQ(Engine().SceneRoot().ChildCount(), 1);
}

}  // namespace
