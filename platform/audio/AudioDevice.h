#pragma once

#include <vector>

#include "platform/Assets.h"

namespace engine {

// Where sounds are heard. A playback is a ticket that can be asked whether it
// is still sounding.
class AudioDevice {
public:
    using Playback = long long;

    virtual ~AudioDevice() = default;
    virtual Playback Play(const Sound& sound) = 0;
    virtual bool IsPlaying(Playback playback) const = 0;
    virtual void Stop(Playback playback) = 0;
};

// Plays nothing, but keeps each sound "playing" for its duration of real
// time, so that waits on sounds behave as with a real device.
class SilentAudioDevice : public AudioDevice {
public:
    Playback Play(const Sound& sound) override;
    bool IsPlaying(Playback playback) const override;
    void Stop(Playback playback) override;

private:
    struct Entry {
        Playback id;
        double endsAt;
    };
    Playback next_ = 1;
    std::vector<Entry> playing_;
};

}  // namespace engine
