#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "app/ScriptRunner.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/TempDirectory.h"

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

// The game as a user starts it, its log lines and errors captured.
class GameRunTest : public testing::Test {
protected:
    Outcome Zintra(const std::string& args) {
        // Appended piece by piece: GCC 12 warns falsely on the chained sum.
        std::string command = "'";
        command += ZINTRA_EXECUTABLE;
        command += "' --headless --data-dir '";
        command += directory.Path().string();
        command += "/data' ";
        command += args;
        command += " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return {-1, "popen failed"};
        }
        std::string output;
        char buffer[4096];
        while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, read);
        }
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    test_support::TempDirectory directory;
};

TEST_F(GameRunTest, AMissingChallengeTemplateExitsTwoAfterItsErrorLine) {
    const Outcome run = Zintra("--frames 2 --challenge NO_SUCH_CHALLENGE_Q");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("ERROR: Challenge template NO_SUCH_CHALLENGE_Q not found"),
              std::string::npos)
        << run.output;
}

TEST_F(GameRunTest, AScriptThatIsAFolderIsRefused) {
    const Outcome run = Zintra("--script '" + directory.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("is a folder"), std::string::npos) << run.output;
}

TEST_F(GameRunTest, AMissingValueIsRefusedWithTheUsage) {
    for (const char* args : {"--data-dir ''", "--data-dir --headless"}) {
        const Outcome run = Zintra(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("--data-dir needs a value"), std::string::npos) << run.output;
    }
}

TEST(ScriptFrameLimitTest, AFrameLimitStopsAScriptMidway) {
    engine::Engine engine({});
    const auto script = zintra::ParseScript("frames 50\nwait 100\nframes 50\n");
    ASSERT_TRUE(script.ok());
    const auto before = engine::Time::FrameCount();
    EXPECT_EQ(zintra::RunScript(engine, script, 70), 0);
    EXPECT_EQ(engine::Time::FrameCount() - before, 70);
}

}  // namespace
