/*
 * Checks how the stored volume and mute reach the audio device and how changes are written back.
 * The settings hold whole percents and a 0 or 1, while the device works with a fraction from 0 to
 * 1. Both sides belong to the engine, so the free functions need one with the store bound.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/StoredVolume.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/EngineFixture.h"

namespace {

class StoredVolumeTest : public testsupport::EngineFixture {
protected:
    StoredVolumeTest() { Engine().SetSettings(&store_); }
    // The engine must go before store_, to which it holds a pointer.
    ~StoredVolumeTest() override { engine_.reset(); }

    engine::MemorySettingsStore store_;
};

TEST_F(StoredVolumeTest, TheStoredVolumeAndMuteApplyAtStart) {
    // An empty optional means that the key is not stored at all, which differs from a stored 0.
    struct Case {
        std::optional<int> volume;
        std::optional<int> muted;
        float heard;
        bool error;
    };
    // 40 becomes 0.4, or silence when muted. Values outside 0 to 100 are held to the nearest end
    // and logged: 250 sounds as 1.0 and -5 as 0.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 1.0F, false},  // a first run hears everything
        {40, 0, 0.4F, false},
        {40, 1, 0.0F, false},
        {250, std::nullopt, 1.0F, true},
        {-5, std::nullopt, 0.0F, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume.value_or(-1));
        // The cases share one store, so a value left by the previous case would hide the meaning
        // of "not stored".
        store_.Delete("_Volume");
        store_.Delete("_Muted");
        log_.errors.clear();
        if (c.volume) {
            store_.SetInt("_Volume", *c.volume);
        }
        if (c.muted) {
            store_.SetInt("_Muted", *c.muted);
        }
        engine::ApplyStoredVolume();
        EXPECT_FLOAT_EQ(Engine().audio().Loudness(), c.heard);
        EXPECT_EQ(!log_.errors.empty(), c.error);
    }
}

// 0.356 is 35.6 percent and is stored rounded as 36, while the device keeps the exact 0.356, as
// the last check shows.
TEST_F(StoredVolumeTest, MuteTogglesAndIsStoredAndTheVolumeIsStoredInPercent) {
    engine::StoreVolume(0.356F);
    EXPECT_EQ(store_.GetInt("_Volume"), 36);
    engine::ToggleMute();
    EXPECT_TRUE(Engine().audio().muted());
    EXPECT_EQ(store_.GetInt("_Muted"), 1);
    engine::ToggleMute();
    EXPECT_FALSE(Engine().audio().muted());
    EXPECT_EQ(store_.GetInt("_Muted"), 0);
    EXPECT_FLOAT_EQ(Engine().audio().Loudness(), 0.356F);
}

TEST_F(StoredVolumeTest, TheVolumeAndMuteCarryOverToANewDevice) {
    engine::StoreVolume(0.5F);
    engine::ToggleMute();
    engine::SilentAudioDevice window;
    Engine().SetAudio(&window);
    EXPECT_FLOAT_EQ(window.volume(), 0.5F);
    EXPECT_TRUE(window.muted());
    // Null returns the engine to its own device. It must happen before the local window device
    // goes out of scope, and the settings must carry over in this direction too.
    Engine().SetAudio(nullptr);
    EXPECT_FLOAT_EQ(Engine().audio().volume(), 0.5F);
    EXPECT_TRUE(Engine().audio().muted());
}

}  // namespace
