/*
 * Simulates playback by giving each ticket an end time on the real-time clock, which IsPlaying
 * compares with the present.
 */
#include <algorithm>

#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"

namespace engine {

AudioDevice::Playback SilentAudioDevice::Play(const Sound& sound) {
    const double now = Time::RealTime();
    // Ended entries stay listed until the next Play, which is why IsPlaying checks the time as
    // well as the id.
    std::erase_if(playing_, [now](const Entry& entry) { return entry.endsAt <= now; });
    if (sound) {
        played_.push_back({sound->path, Loudness()});
    }
    const Playback id = next_++;
    // A null sound still gets a ticket, one that has ended at once and is not logged.
    playing_.push_back({id, now + (sound ? sound->duration : 0.0)});
    return id;
}

bool SilentAudioDevice::IsPlaying(Playback playback) const {
    return std::any_of(playing_.begin(), playing_.end(), [playback](const Entry& entry) {
        return entry.id == playback && Time::RealTime() < entry.endsAt;
    });
}

void SilentAudioDevice::Stop(Playback playback) {
    std::erase_if(playing_, [playback](const Entry& entry) { return entry.id == playback; });
}

}  // namespace engine
