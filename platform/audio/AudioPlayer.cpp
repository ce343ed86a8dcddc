/*
 * Keeps at most one playback going on the engine's audio device, known by its ticket.
 */
#include "platform/audio/AudioPlayer.h"

#include "platform/Engine.h"

namespace engine {

void AudioPlayer::Play() {
    if (!clip) {
        return;
    }
    // Once the ticket is overwritten, the earlier playback could no longer be stopped.
    Stop();
    playback_ = Engine::Current().audio().Play(clip);
}

void AudioPlayer::Stop() {
    if (playback_ != 0) {
        Engine::Current().audio().Stop(playback_);
        playback_ = 0;
    }
}

bool AudioPlayer::IsPlaying() const {
    return playback_ != 0 && Engine::Current().audio().IsPlaying(playback_);
}

}  // namespace engine
