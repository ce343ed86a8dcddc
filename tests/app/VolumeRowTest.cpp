/*
 * Opens the about window in the shipped menu and works its volume row by taps, comparing the
 * label, the stored settings and the loudness of the audio device after the steps. OpenAbout() has
 * to come first, since the row's controls are reached through that window.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ShippedChallenge.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kRow = "Canvas/About Container/Panel/Volume";
constexpr const char* kLevel = "Canvas/About Container/Panel/Volume/Level";

// The about window's volume row in the shipped menu, reached from the
// settings column.
class VolumeRowTest : public apptest::ShippedChallenge {
protected:
    void OpenAbout() {
        ASSERT_TRUE(driver.Tap("Canvas/Button Settings"));
        ASSERT_TRUE(RunUntil([this] { return IsShown("Canvas/Settings Panel/About"); }, 3));
        Seconds(1);
        ASSERT_TRUE(driver.Tap("Canvas/Settings Panel/About"));
        ASSERT_TRUE(RunUntil([this] { return IsShown(kRow); }, 3));
        Seconds(1);
    }
    // The row's controls by name.
    void Press(const char* control) {
        const std::string path = std::string(kRow) + '/' + control;
        ASSERT_TRUE(driver.Tap(path));
    }
    std::string Shown() {
        const engine::GameObject* level = Engine().Find(kLevel);
        // A missing label yields a text that no expectation matches, so the comparison fails
        // readably.
        return level != nullptr ? level->GetComponent<engine::Text>()->text : "<none>";
    }
};

TEST_F(VolumeRowTest, TheRowStepsTheVolumeMutesAndStoresBoth) {
    OpenAbout();
    EXPECT_EQ(Shown(), "100 %");
    Press("Louder");
    EXPECT_EQ(Shown(), "100 %") << "full is the top";
    Press("Quieter");
    Press("Quieter");
    EXPECT_EQ(Shown(), "80 %");
    EXPECT_EQ(store.GetInt("_Volume"), 80);
    EXPECT_FLOAT_EQ(Engine().audio().Loudness(), 0.8F);

    Press("Mute");
    EXPECT_EQ(Shown(), "Muted");
    EXPECT_EQ(store.GetInt("_Muted"), 1);
    EXPECT_FLOAT_EQ(Engine().audio().Loudness(), 0.0F);
    // Muting kept the level of 80, so one step up gives 90 and not 10.
    Press("Louder");
    EXPECT_EQ(Shown(), "90 %") << "a step is heard: it unmutes";
    EXPECT_EQ(store.GetInt("_Muted"), 0);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log_.errors.empty()) << log_.errors.front();
}

}  // namespace
