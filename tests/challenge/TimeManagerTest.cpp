/*
 * Runs a level's clock from the start press through the preview, the countdown and the end of
 * play, and checks what its panels show and when. StartLevelWith() sets the two durations and
 * notes the game time of the press; the other times are measured from that moment. RunUntil() only
 * advances frames, while Watch() and WatchEveryTick() also collect the shown texts with their time
 * and colour. Without a touch, the preview's first number appears about 1.25 seconds after the
 * press, and the expected times in the tests build on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenge/ChallengeScene.h"
#include "level/LevelManager.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace {

using challengetest::ChallengeScene;

constexpr const char* kPreview = "Canvas/Clock/Preview Panel/Seconds";
constexpr const char* kPreviewPanel = "Canvas/Clock/Preview Panel";
constexpr const char* kTime = "Canvas/Clock/Time Panel/Seconds";
constexpr const char* kTimeLabel = "Canvas/Clock/Time Panel/Label";
constexpr const char* kTimePanel = "Canvas/Clock/Time Panel";
constexpr const char* kCaptionPanel = "Canvas/Clock/Caption Panel";
const engine::Color32 kGrey{96, 96, 96, 255};
const engine::Color32 kRed{255, 0, 0, 255};

// One value a clock text showed, with the game time it appeared at.
struct Shown {
    std::string text;
    // Counted from the start press, as SinceStart() gives it, not from the start of the engine.
    double at;
    engine::Color32 colour;
};

class TimeManagerTest : public ChallengeScene {
protected:
    // The start panel is up and the level's clock values are set.
    void StartLevelWith(int previewTime, float levelTime) {
        LoadChallenge("ONE_LEVEL");
        Seconds(1.1);
        // The durations are written once the level exists and before the press, because the press
        // starts the clock that uses them.
        Level().previewTime = previewTime;
        Level().levelTime = levelTime;
        startedAt_ = engine::Time::GameTime();
        PressStart();
    }

    double SinceStart() const { return engine::Time::GameTime() - startedAt_; }

    // Runs frames until that much game time after the start press.
    void RunUntil(double secondsAfterStart) {
        // Stops at the first frame at or past the mark, so it may overshoot by up to one frame.
        // Game time has to keep advancing, or the loop would not end.
        while (SinceStart() < secondsAfterStart) {
            Frames(1);
        }
    }

    // Every change of the text while its panel is shown, until that time.
    std::vector<Shown> Watch(const char* path, double untilAfterStart) {
        // The first visible text is recorded too, then only texts that differ from the last one; a
        // value shown twice in a row appears once.
        std::vector<Shown> seen;
        while (SinceStart() < untilAfterStart) {
            Frames(1);
            Record(path, seen, false);
        }
        return seen;
    }

    // The shown level time at each change of the level's remaining time.
    std::vector<Shown> WatchEveryTick(double untilAfterStart) {
        std::vector<Shown> seen;
        float last = Level().levelTime;
        while (SinceStart() < untilAfterStart && zintra::LevelManager::Instance() != nullptr) {
            Frames(1);
            // Compares the level's time, not the text, so two ticks that show the same number give
            // two entries. The value present at the call is not recorded. While the panel is
            // hidden, last stays as it is, so a change made meanwhile is picked up once the panel
            // shows.
            if (Level().levelTime != last && IsActive(kTimePanel)) {
                last = Level().levelTime;
                Record(kTime, seen, true);
            }
        }
        return seen;
    }

    int Count(const std::vector<std::string>& lines, const std::string& start) const {
        int count = 0;
        for (const auto& line : lines) {
            // rfind() with position 0 can match only at the beginning of the line, which makes
            // this a prefix test.
            count += line.rfind(start, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    static std::vector<std::string> Texts(const std::vector<Shown>& shown) {
        std::vector<std::string> texts;
        for (const auto& s : shown) {
            texts.push_back(s.text);
        }
        return texts;
    }

private:
    void Record(const char* path, std::vector<Shown>& seen, bool always) {
        engine::GameObject& object = Object(path);
        if (!object.activeInHierarchy()) {
            return;
        }
        const auto& text = *object.GetComponent<engine::Text>();
        if (always || seen.empty() || seen.back().text != text.text) {
            seen.push_back({text.text, SinceStart(), text.color});
        }
    }

    double startedAt_ = 0;
};

TEST_F(TimeManagerTest, APreviewOfFiveSecondsCountsDownToZeroOneSecondApart) {
    StartLevelWith(5, 60);
    RunUntil(0.5);
    EXPECT_TRUE(IsActive("Canvas/InputBlocker"));
    EXPECT_FALSE(Level().levelStarted);

    const auto preview = Watch(kPreview, 7.2);
    EXPECT_EQ(Texts(preview), (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    ASSERT_EQ(preview.size(), 6u);
    // With steps of one second, "5" appears at 1.25 and "0" at 6.25. The watch ends at 7.2, just
    // before the panel closes.
    EXPECT_NEAR(preview.front().at, 1.25, 0.05);
    for (std::size_t i = 1; i < preview.size(); ++i) {
        EXPECT_NEAR(preview[i].at - preview[i - 1].at, 1.0, 0.05);
    }
    EXPECT_TRUE(Level().levelStarted);
    EXPECT_FALSE(IsActive(kCaptionPanel));
    // Six numbers are shown but only five are logged: the final "0" has no line, and a level
    // without a preview logs none at all.
    EXPECT_EQ(Count(log_.debug, "previewTime: "), 5);

    RunUntil(7.4);
    EXPECT_TRUE(log_.HasDebug("previewTime's Up..."));
    EXPECT_FALSE(IsActive(kPreviewPanel));
    EXPECT_TRUE(IsActive(kTimePanel));
    EXPECT_EQ(Label(kTime), "60");
    EXPECT_EQ(Object(kTimeLabel).GetComponent<engine::Text>()->color, kGrey);
    EXPECT_TRUE(IsActive("Canvas/Panel Start")) << "activated again as play begins";
    EXPECT_TRUE(IsActive("Canvas/InputBlocker"));
    RunUntil(7.6);
    EXPECT_FALSE(IsActive("Canvas/InputBlocker"));
}

TEST_F(TimeManagerTest, ATouchCutsThePreviewShortAndItsSecondsArePlayed) {
    StartLevelWith(5, 60);
    // "5" appears at 1.25, "4" at 2.25 and "3" at 3.25, so 3.5 lies safely inside the third
    // number.
    RunUntil(3.5);  // "3" is showing
    ASSERT_EQ(Label(kPreview), "3");
    engine::Input::PointerDown(1, {100, 100});
    Frames(2);
    engine::Input::PointerUp(1, {100, 100});
    RunUntil(4.4);
    EXPECT_FALSE(IsActive(kPreviewPanel));
    EXPECT_EQ(Level().previewTime, 0);
    // The three preview seconds still showing are added to the level: 60 + 3 = 63.
    EXPECT_FLOAT_EQ(Level().levelTime, 63);
    EXPECT_EQ(Label(kTime), "63");
}

TEST_F(TimeManagerTest, ATouchBeforeTheLevelRunsDoesNotCutThePreview) {
    LoadChallenge("ONE_LEVEL");
    Seconds(1.1);
    Level().previewTime = 3;
    engine::Input::PointerDown(1, {100, 100});
    Frames(2);
    engine::Input::PointerUp(1, {100, 100});
    Frames(1);
    PressStart();
    Seconds(2.5);
    // With a preview of 3, "3" appears at 1.25 and "2" at 2.25, so "2" after 2.5 seconds means the
    // early touch changed nothing.
    EXPECT_EQ(Label(kPreview), "2");
}

TEST_F(TimeManagerTest, WithoutAPreviewTheCardsStillShowForOneSecond) {
    StartLevelWith(0, 60);
    RunUntil(1.4);
    EXPECT_TRUE(Level().levelStarted);
    EXPECT_TRUE(IsActive(kPreviewPanel));
    EXPECT_EQ(Label(kPreview), "0");
    // The "0" stays from about 1.25 to 2.25, so the checks at 2.2 and 2.4 lie on either side of
    // its end.
    RunUntil(2.2);
    EXPECT_TRUE(IsActive(kPreviewPanel));
    RunUntil(2.4);
    EXPECT_FALSE(IsActive(kPreviewPanel));
    EXPECT_EQ(Label(kTime), "60");
    EXPECT_EQ(Count(log_.debug, "previewTime: "), 0);
}

TEST_F(TimeManagerTest, TheLastTenSecondsAreRedAndTickThenTimeIsUp) {
    StartLevelWith(0, 12);
    RunUntil(2.3);
    ASSERT_EQ(Label(kTime), "12");
    // Play begins at 2.5 with the first tick, from 12 to 11, and "0" follows at 13.5, so watching
    // until 16 covers the whole countdown.
    const auto ticks = WatchEveryTick(16);
    EXPECT_EQ(Texts(ticks), (std::vector<std::string>{"11", "10", "9", "8", "7", "6", "5", "4", "3",
                                                      "2", "1", "0"}));
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().colour, kGrey);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].colour, kRed) << ticks[i].text;
    }
    // Eleven sounds match the eleven red values from 10 down to 0; the tick to 11 is grey and
    // silent.
    EXPECT_EQ(audio.played, std::vector<std::string>(11, "Sounds/Tick"));
    EXPECT_EQ(Object(kTimeLabel).GetComponent<engine::Text>()->color, kRed);

    RunUntil(16);
    EXPECT_TRUE(IsActive("Canvas/Times Up"));
    EXPECT_FALSE(IsActive(kTimePanel));
    EXPECT_TRUE(IsActive(kCaptionPanel));
    EXPECT_EQ(Label("Canvas/Clock/Caption Panel/Caption"), "Bat Island\nChapter 7 - Stage 1/1");
    EXPECT_TRUE(Level().levelStarted) << "a level out of time is not completed";
}

TEST_F(TimeManagerTest, AFractionalTimeShowsZeroTwiceBeforeTimeIsUp) {
    StartLevelWith(0, 30.5f);
    RunUntil(2.3);
    EXPECT_EQ(Label(kTime), "30");
    const auto ticks = WatchEveryTick(34);
    std::vector<std::string> expected;
    for (int shown = 29; shown >= 0; --shown) {
        expected.push_back(std::to_string(shown));
    }
    // The shown number drops the fraction: 30.5 reads "30", and after 30 ticks the remaining 0.5
    // reads "0". One more tick is needed to use it up, and that shows "0" again.
    expected.push_back("0");
    EXPECT_EQ(Texts(ticks), expected);
    RunUntil(34);
    EXPECT_TRUE(IsActive("Canvas/Times Up"));
}

TEST_F(TimeManagerTest, ALevelCompletedInTimeStopsTheClockWhereItWas) {
    StartLevelWith(0, 30);
    while (Label(kTime) != "20") {
        Frames(1);
    }
    FinishLevel();
    // Read after FinishLevel() returns, so that any tick while the level was being finished is
    // included.
    const std::string stoppedAt = Label(kTime);
    const float timeLeft = Level().levelTime;
    // The clock ends at its next test, without another second.
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Level().levelTime, timeLeft);
    EXPECT_FALSE(IsActive(kTimePanel));
    EXPECT_TRUE(IsActive(kCaptionPanel));
    Seconds(1);
    EXPECT_FALSE(IsActive("Canvas/Times Up"));
    EXPECT_EQ(Label("Canvas/Panel Level Completed/Time Bonus"), stoppedAt);
}

TEST_F(TimeManagerTest, PressingStartTwiceRunsOneClock) {
    StartLevelWith(0, 60);
    Frames(3);
    PressStart();
    RunUntil(5.0);  // play began at 2.5: ticks at 2.5, 3.5 and 4.5
    // Three ticks leave 60 - 3 = 57; a second clock on the same level would have taken more.
    EXPECT_FLOAT_EQ(Level().levelTime, 57);
    EXPECT_TRUE(log_.HasDebug("StartChallenge: the level's clock is already running"));
}

TEST_F(TimeManagerTest, TheClockStopsQuietlyWhenItsLevelGoes) {
    StartLevelWith(2, 60);
    RunUntil(2);
    // The level goes at 2 seconds, while the preview is still counting. The clock must still
    // release the input blocker and must not report that time is up.
    Engine().Destroy(&Level().gameObject());
    Seconds(5);
    EXPECT_FALSE(IsActive("Canvas/InputBlocker"));
    EXPECT_FALSE(IsActive("Canvas/Times Up"));
}

TEST_F(TimeManagerTest, TheCaptionFollowsTheChallengeOnRequest) {
    LoadChallenge("TWO_LEVELS");
    Seconds(0.5);
    EXPECT_EQ(Label("Canvas/Clock/Caption Panel/Caption"), "Bat Island\nChapter 7 - Stage 1/2");
    // The second level moves up to be the first child, as happens when a stage is over.
    Object("Canvas/Challenge/Levels").GetChild(0)->SetActive(false);
    Engine().Destroy(Object("Canvas/Challenge/Levels").GetChild(0));
    Clock().UpdateChapterName();
    Seconds(0.9);
    // The caption changes about one second after the request: the old text still stands at 0.9 and
    // is gone at 1.1. The total stays 2 although only one level is left.
    EXPECT_EQ(Label("Canvas/Clock/Caption Panel/Caption"), "Bat Island\nChapter 7 - Stage 1/2");
    Seconds(0.2);
    EXPECT_EQ(Label("Canvas/Clock/Caption Panel/Caption"), "Bat Island\nChapter 7 - Stage 2/2");
}

}  // namespace
