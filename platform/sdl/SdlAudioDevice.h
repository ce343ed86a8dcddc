#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine::sdl {

struct MixerLibrary;

// Sounds through SDL_mixer, each file loaded once. The device, and the mixer
// library itself, open with the first sound, keeping them off the way to the
// first frame. Without an
// audio device (a build machine, a muted session) it behaves as the silent
// device: sounds "play" for their duration, so waits on them run the same. A
// sound that cannot be loaded is handled the same way, after one error line.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    Playback Play(const Sound& sound) override;
    bool IsPlaying(Playback playback) const override;
    void Stop(Playback playback) override;

    // Opens the device if that has not been tried yet.
    bool HasDevice();

protected:
    void ApplyLoudness() override;

private:
    void Open();
    Mix_Chunk* Chunk(const SoundAsset& sound);
    int ChannelOf(Playback playback) const;
    // Silent playbacks are told apart from the mixer's by their sign.
    static Playback FromSilent(Playback silent) { return -silent; }
    static Playback ToSilent(Playback playback) { return -playback; }
    static bool IsSilent(Playback playback) { return playback < 0; }

    const MixerLibrary* mixer_ = nullptr;  // set once the device is tried
    bool tried_ = false;
    bool subsystemStarted_ = false;
    bool open_ = false;
    SilentAudioDevice silent_;
    Playback next_ = 1;
    std::vector<Playback> channelOwners_;  // by channel: the playback last started on it
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the file cannot be loaded
};

}  // namespace engine::sdl
