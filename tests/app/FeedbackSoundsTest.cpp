/*
 * Checks which sounds a level makes by counting paths in the silent audio device's list of what it
 * played. A small challenge is written and started, the bot plays it to the end, and counts taken
 * before and after the run separate the start press from the sounds of play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/ShippedChallenge.h"
#include "platform/audio/AudioDevice.h"

namespace {

constexpr const char* kStartButton = "Canvas/Panel Main/Panel Buttons/Start Button";
constexpr const char* kCompleted = "Canvas/Panel Challenge Completed";

// A headless run of a shipped 2 × 2 level, heard through the engine's silent
// device.
class FeedbackSoundsTest : public apptest::ShippedChallenge {
protected:
    const engine::SilentAudioDevice& Device() {
        const auto* device = dynamic_cast<const engine::SilentAudioDevice*>(&Engine().audio());
        EXPECT_NE(device, nullptr);
        return *device;
    }
    long Heard(const std::string& path) {
        const std::vector<engine::PlayedSound>& played = Device().played();
        return std::count_if(
            played.begin(), played.end(),
            [&path](const engine::PlayedSound& sound) { return sound.path == path; });
    }
};

TEST_F(FeedbackSoundsTest, APlayedLevelSoundsEveryMatchMissAndTheStarsOfItsResult) {
    WriteChallenge("SOUNDS_01", "DEMO_01 Level 1",
                   {{"levelTime", {60}}, {"previewTime", {0}}, {"secondStarScore", 10}});
    ASSERT_TRUE(StartFirstLevel("SOUNDS_01"));
    EXPECT_EQ(Heard("Sounds/Click"), 1) << "the start button";
    EXPECT_EQ(Heard("Sounds/Match"), 0);

    testing::internal::CaptureStdout();
    // The output is captured only to keep the bot's result line out of the test's own output.
    zintra::Autoplay(Engine(), 1).Run(60 * 60);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(IsShown(kCompleted));
    EXPECT_EQ(Heard("Sounds/Match"), 2) << "one for each of the two pairs";
    EXPECT_EQ(Heard("Sounds/Miss"), 1);
    EXPECT_EQ(Heard("Sounds/Star"), 1) << "once, as the result's stars light";
    // Two matches and one miss turn two cards each, which makes six presses on top of the start
    // button's one. Further presses are allowed, hence at least seven.
    EXPECT_GE(Heard("Sounds/Click"), 1 + 6) << "every card turned is a press";
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

TEST_F(FeedbackSoundsTest, AMutedRunStillLogsItsSoundsAtNoLoudness) {
    Engine().audio().SetMuted(true);
    ASSERT_TRUE(driver.Tap("Canvas/Button Settings"));
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(Device().played().empty());
    EXPECT_EQ(Device().played().back().path, "Sounds/Click");
    // Muting changes the loudness that is recorded, not whether the sound is recorded.
    EXPECT_EQ(Device().played().back().loudness, 0.0F);
}

}  // namespace
