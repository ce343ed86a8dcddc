#pragma once

#include <string>
#include <vector>

#include "platform/Assets.h"

namespace engine {

// Where sounds are heard. A playback is a ticket that can be asked whether it
// is still sounding. The volume (0 to 1) and the mute switch hold for every
// playback, those already sounding too; a muted sound still "plays" its
// length, so that waits on sounds run the same.
class AudioDevice {
public:
    using Playback = long long;

    virtual ~AudioDevice() = default;
    virtual Playback Play(const Sound& sound) = 0;
    virtual bool IsPlaying(Playback playback) const = 0;
    virtual void Stop(Playback playback) = 0;

    // Out-of-range volumes are clamped.
    void SetVolume(float volume);
    void SetMuted(bool muted);
    float volume() const { return volume_; }
    bool muted() const { return muted_; }
    // What is heard: the volume, or 0 while muted.
    float Loudness() const { return muted_ ? 0.0F : volume_; }

protected:
    // The loudness changed.
    virtual void ApplyLoudness() {}

private:
    float volume_ = 1.0F;
    bool muted_ = false;
};

// One sound as the silent device heard it.
struct PlayedSound {
    std::string path;
    float loudness;
};

// Plays nothing, but keeps each sound "playing" for its duration of real
// time, so that waits on sounds behave as with a real device. It keeps the
// log of what it was asked to play, so that a run without a sound card can
// be checked for what a player would have heard.
class SilentAudioDevice : public AudioDevice {
public:
    Playback Play(const Sound& sound) override;
    bool IsPlaying(Playback playback) const override;
    void Stop(Playback playback) override;

    const std::vector<PlayedSound>& played() const { return played_; }

private:
    struct Entry {
        Playback id;
        double endsAt;
    };
    Playback next_ = 1;
    std::vector<Entry> playing_;
    std::vector<PlayedSound> played_;
};

}  // namespace engine
