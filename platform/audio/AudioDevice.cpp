/*
 * Stores the volume and the mute switch separately, then calls ApplyLoudness, so an override
 * already reads the new Loudness().
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

namespace engine {

void AudioDevice::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    ApplyLoudness();
}

void AudioDevice::SetMuted(bool muted) {
    muted_ = muted;
    ApplyLoudness();
}

}  // namespace engine
