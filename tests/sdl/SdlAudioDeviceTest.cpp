/*
 * Plays generated WAV tones through SdlAudioDevice and checks how long each playback counts as
 * playing. SDL's audio driver is chosen through an environment variable: "dummy" gives a device
 * that needs no hardware, and an unknown name gives none. With the dummy driver a tone ends as SDL
 * works through it in real time, so those tests poll with a delay. Where there is no device or the
 * file cannot be loaded, the sound's stated duration decides, and the tests step time with
 * Seconds.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/sdl/SdlAudioDevice.h"
#include "sdl/SdlTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDirectory.h"

namespace {

// A mono 16-bit tone as a WAV file.
void WriteTone(const std::filesystem::path& file, double seconds) {
    constexpr std::uint32_t kRate = 22050;
    // The fraction is cut off: 0.05 s gives 1102 frames, which is 2204 data bytes.
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    }
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Both helpers write in host byte order, which is what WAV expects on a little-endian machine.
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the
    // samples, so 2240 for 1102 frames.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM, followed by one channel. The byte rate and the block size below
    // follow from 2 bytes per frame.
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

class SdlAudioDeviceTest : public testsupport::EngineFixture {
protected:
    // The duration is set by hand to match the file, because playback without a device goes by
    // this field and not by the samples.
    engine::Sound Tone(const char* name, double seconds) {
        auto sound = std::make_shared<engine::SoundAsset>();
        sound->path = std::string("Sounds/") + name;
        sound->file = (temp_.Path() / (std::string(name) + ".wav")).string();
        sound->duration = static_cast<float>(seconds);
        WriteTone(sound->file, seconds);
        return sound;
    }
    // Polls for about 3 seconds at most and returns either way, so the caller must still check
    // IsPlaying.
    static void WaitUntilSilent(const engine::sdl::SdlAudioDevice& device,
                                engine::AudioDevice::Playback playback) {
        for (int i = 0; i < 300 && device.IsPlaying(playback); ++i) {
            SDL_Delay(10);
        }
    }

    test_support::TempDirectory temp_;
};

TEST_F(SdlAudioDeviceTest, PlaysThroughTheMixerUntilTheSoundEndsOrStops) {
    sdltest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::sdl::SdlAudioDevice device;
    ASSERT_TRUE(device.HasDevice());
    const auto blip = device.Play(Tone("blip", 0.05));
    // At 5 seconds the hum outlasts the longest wait for the blip, so it must still be playing
    // afterwards.
    const auto hum = device.Play(Tone("hum", 5.0));
    EXPECT_TRUE(device.IsPlaying(hum));
    WaitUntilSilent(device, blip);
    EXPECT_FALSE(device.IsPlaying(blip));
    EXPECT_TRUE(device.IsPlaying(hum));
    device.Stop(hum);
    EXPECT_FALSE(device.IsPlaying(hum));
}

TEST_F(SdlAudioDeviceTest, APlaybackEndsForGoodWhenAnotherTakesItsChannel) {
    sdltest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::sdl::SdlAudioDevice device;
    ASSERT_TRUE(device.HasDevice());
    const engine::Sound hum = Tone("hum", 5.0);
    const auto first = device.Play(hum);
    device.Stop(first);
    const auto second = device.Play(hum);  // the freed channel again
    EXPECT_TRUE(device.IsPlaying(second));
    EXPECT_FALSE(device.IsPlaying(first));
    // The old handle must have no hold on the channel any more, or this would silence the second
    // playback.
    device.Stop(first);
    EXPECT_TRUE(device.IsPlaying(second));
}

TEST_F(SdlAudioDeviceTest, OpensNothingBeforeTheFirstSound) {
    // Set before the device exists, since SDL reads the variable when audio is opened. Declared
    // first, it is also restored after the device is gone.
    sdltest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::sdl::SdlAudioDevice device;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    const auto tick = device.Play(Tone("tick", 1.0));
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(device.IsPlaying(tick));
}

TEST_F(SdlAudioDeviceTest, WithoutADeviceSoundsLastTheirDurationInSilence) {
    sdltest::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    engine::sdl::SdlAudioDevice device;
    EXPECT_FALSE(device.HasDevice());
    EXPECT_EQ(log_.debug.size(), 1u);
    EXPECT_TRUE(log_.HasDebug("no audio device"));
    const auto tick = device.Play(Tone("tick", 0.5));
    EXPECT_TRUE(device.IsPlaying(tick));
    Seconds(0.4);
    EXPECT_TRUE(device.IsPlaying(tick));
    // 0.6 s have now passed, beyond the 0.5 s duration.
    Seconds(0.2);
    EXPECT_FALSE(device.IsPlaying(tick));
    EXPECT_TRUE(log_.errors.empty());
}

TEST_F(SdlAudioDeviceTest, ASoundThatCannotBeLoadedIsTimedInSilenceAfterOneErrorLine) {
    sdltest::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    engine::sdl::SdlAudioDevice device;
    ASSERT_TRUE(device.HasDevice());
    auto broken = std::make_shared<engine::SoundAsset>();
    broken->path = "Sounds/Broken";
    broken->file = (temp_.Path() / "broken.wav").string();
    broken->duration = 0.5f;
    std::ofstream(broken->file) << "not a wave file";
    const auto first = device.Play(broken);
    // The second attempt must add no error line; the count below stays at 1.
    device.Play(broken);
    EXPECT_TRUE(device.IsPlaying(first));
    Seconds(0.6);
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_EQ(log_.errors.size(), 1u);
    EXPECT_TRUE(log_.HasError("Sounds/Broken"));
    EXPECT_FALSE(device.IsPlaying(device.Play(nullptr)));
}

}  // namespace
