/*
 * Runs the built executable through a shell and judges it by its exit code and its printed text;
 * the last test instead runs a script on an engine inside the test process. Each test has its own
 * temporary folder, whose data folder is passed to every run, so the settings command can read
 * what an earlier game run saved there.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ScriptRunner.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/TempDirectory.h"

namespace {

// An exit code of -1 means that the command could not be launched or did not exit normally; a real
// exit code lies between 0 and 255.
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
        // The path stands between single quotes, so that spaces in it do not split the command.
        command += ZINTRA_EXECUTABLE;
        command += "' --headless --data-dir '";
        command += directory.Path().string();
        command += "/data' ";
        command += args;
        // popen delivers standard output only, so the errors are sent there too and both can be
        // searched in one string.
        command += " 2>&1";
        return Run(command);
    }
    static Outcome Run(const std::string& command) {
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return {-1, "popen failed"};
        }
        std::string output;
        char buffer[4096];
        // Reads until the pipe is at its end before closing it, so a long output cannot leave the
        // game blocked on a full pipe.
        while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, read);
        }
        const int status = pclose(pipe);
        // The exit status has a meaning only when the process exited by itself, so that is asked
        // first.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    // Uses the same data folder as Zintra, so it shows what the last run left in the store.
    Outcome Settings(const std::string& args) {
        std::string command = "'";
        command += ZINTRA_EXECUTABLE;
        command += "' settings ";
        command += args;
        command += " --data-dir '";
        command += directory.Path().string();
        command += "/data' 2>&1";
        return Run(command);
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

// The bot on the map, from an empty store: each challenge it plays leaves a
// starred record, and the map's save has made them permanent when it ends.
TEST_F(GameRunTest, TheBotPlaysFromTheMapOfEitherModeAndTheNextNodeFollows) {
    struct Case {
        const char* args;
        std::size_t results;
        const char* lastPlayed;
        const char* nextChallenge;
    };
    // Each case gives the arguments, the number of results expected, the last challenge played and
    // the stored text that names the one after it.
    for (const Case& c :
         {Case{"--autoplay --autoplay-challenges 3 --seed 3", 3, "Hare Island - Chapter 3",
               "\"firstAdultsChallenge\": \"Hare Island - Chapter 4\""},
          Case{"--autoplay --mode kids --seed 4", 1, "Whale Island - Chapter 1",
               "\"firtKidsChallenge\": \"Whale Island - Chapter 2\""}}) {
        SCOPED_TRACE(c.args);
        // The second case must not see the records of the first. On the first pass the folder does
        // not exist yet, which remove_all accepts.
        std::filesystem::remove_all(directory.Path() / "data");
        const Outcome run = Zintra(c.args);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::size_t results = 0;
        // The leading line break counts only results that begin a line, and searching from one
        // character further on finds the next one.
        for (std::size_t at = run.output.find("\nresult: "); at != std::string::npos;
             at = run.output.find("\nresult: ", at + 1)) {
            ++results;
        }
        EXPECT_EQ(results, c.results) << run.output;
        EXPECT_NE(run.output.find(std::string("result: challenge=") + c.lastPlayed + " score="),
                  std::string::npos)
            << run.output;
        // Read by a second process, so the next node is found only if the game really saved it.
        // The key is matched as it is stored, spelling included.
        const Outcome record = Settings("get _Player1");
        EXPECT_NE(record.output.find(c.nextChallenge), std::string::npos) << record.output;
    }
}

// The dice practice is judged like every target level: a perfect memory
// finds every number without a miss.
TEST_F(GameRunTest, TheBotPlaysTheDicePracticeToThreeStars) {
    const Outcome run = Zintra("--seed 2 --challenge DICE_01 --autoplay");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("result: challenge=Dice Island - Chapter 1 score="),
              std::string::npos)
        << run.output;
    // Six hits out of six tries give the 100 percent.
    EXPECT_NE(run.output.find(" stars=3 success=100 hits=6 misses=0"), std::string::npos)
        << run.output;
}

TEST_F(GameRunTest, AMissingValueIsRefusedWithTheUsage) {
    // The helper has already passed a valid folder, so these repeat the option. An empty value
    // counts as missing, and a following option such as "--headless" is not taken for a folder
    // name.
    for (const char* args : {"--data-dir ''", "--data-dir --headless"}) {
        const Outcome run = Zintra(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("--data-dir needs a value"), std::string::npos) << run.output;
    }
}

TEST(ScriptFrameLimitTest, AFrameLimitStopsAScriptMidway) {
    engine::Engine engine({});
    // The two frame steps alone need 100 frames, so a limit of 70 is sure to end the script before
    // it is done.
    const auto script = zintra::ParseScript("frames 50\nwait 100\nframes 50\n");
    ASSERT_TRUE(script.ok());
    // The frame count is not held by this engine object, so the test compares two readings instead
    // of expecting it to start at zero.
    const auto before = engine::Time::FrameCount();
    // Stopping at the limit still returns 0: it is not treated as a failed script.
    EXPECT_EQ(zintra::RunScript(engine, script, 70), 0);
    EXPECT_EQ(engine::Time::FrameCount() - before, 70);
}

}  // namespace
