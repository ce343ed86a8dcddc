/*
 * Declares a component that ties one sound to its object and lets Play and Stop be called by name.
 */
#pragma once

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/audio/AudioDevice.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {

// Plays its clip on the engine's audio device.
class AudioPlayer : public Component {
public:
    Sound clip;

    void Play();
    void Stop();
    bool IsPlaying() const;

    static void Describe(TypeDescription<AudioPlayer>& d) {
        d.Field("clip", &AudioPlayer::clip)
            .Operation("Play", &AudioPlayer::Play)
            .Operation("Stop", &AudioPlayer::Stop);
    }

protected:
    void OnDisable() override { Stop(); }

private:
    // 0 means no playback; SilentAudioDevice counts its tickets from 1, so the two do not clash.
    AudioDevice::Playback playback_ = 0;
};

}  // namespace engine
