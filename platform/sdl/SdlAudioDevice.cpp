/*
 * Plays sounds on SDL_mixer channels and hands those it cannot play to an internal silent device.
 * Play returns a positive number for a mixer playback and a negative one for a silent playback,
 * and IsPlaying and Stop choose the device by that sign. channelOwners_ links mixer playbacks to
 * channels, so a number whose channel was reused no longer affects it.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/Log.h"
#include "platform/sdl/MixerLibrary.h"

namespace engine::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixingChannels = 16;

}  // namespace

bool SdlAudioDevice::HasDevice() {
    if (!tried_) {
        Open();
    }
    return open_;
}

void SdlAudioDevice::Open() {
    // Set before anything can fail, so a failed opening is not tried again for each sound.
    tried_ = true;
    mixer_ = LoadMixerLibrary();
    subsystemStarted_ = mixer_ != nullptr && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = subsystemStarted_ &&
            mixer_->openAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) == 0;
    if (!open_) {
        Log::Debug(std::string("no audio device (") + SDL_GetError() + "); sounds are silent");
        return;
    }
    // Zero marks a channel not used yet; playback numbers start at 1, so it matches none.
    channelOwners_.assign(static_cast<std::size_t>(mixer_->allocateChannels(kMixingChannels)), 0);
    // Loudness set before the device opened reached only the silent device.
    ApplyLoudness();
}

void SdlAudioDevice::ApplyLoudness() {
    silent_.SetVolume(volume());
    silent_.SetMuted(muted());
    if (open_) {
        // Channel -1 addresses all channels.
        mixer_->volume(-1, static_cast<int>(std::lround(Loudness() * MIX_MAX_VOLUME)));
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        // Channels stop before their chunks are freed, and chunks are freed while the mixer is
        // still open.
        mixer_->haltChannel(-1);
        for (auto& [file, chunk] : chunks_) {
            if (chunk != nullptr) {
                mixer_->freeChunk(chunk);
            }
        }
        mixer_->closeAudio();
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

AudioDevice::Playback SdlAudioDevice::Play(const Sound& sound) {
    // An empty sound does not open the device.
    Mix_Chunk* chunk = sound && HasDevice() ? Chunk(*sound) : nullptr;
    const int channel = chunk != nullptr ? mixer_->playChannel(-1, chunk, 0) : -1;
    // Also reached when all channels are busy.
    if (channel < 0 || static_cast<std::size_t>(channel) >= channelOwners_.size()) {
        return FromSilent(silent_.Play(sound));
    }
    const Playback playback = next_++;
    channelOwners_[static_cast<std::size_t>(channel)] = playback;
    return playback;
}

bool SdlAudioDevice::IsPlaying(Playback playback) const {
    if (IsSilent(playback)) {
        return silent_.IsPlaying(ToSilent(playback));
    }
    const int channel = ChannelOf(playback);
    // A finished playback keeps its channel entry until the channel is reused, so the mixer has to
    // be asked.
    return channel >= 0 && mixer_->playing(channel) != 0;
}

void SdlAudioDevice::Stop(Playback playback) {
    if (IsSilent(playback)) {
        silent_.Stop(ToSilent(playback));
        return;
    }
    if (const int channel = ChannelOf(playback); channel >= 0) {
        mixer_->haltChannel(channel);
    }
}

Mix_Chunk* SdlAudioDevice::Chunk(const SoundAsset& sound) {
    const auto known = chunks_.find(sound.file);
    if (known != chunks_.end()) {
        return known->second;
    }
    Mix_Chunk* chunk = mixer_->loadWav(sound.file.c_str());
    if (chunk == nullptr) {
        Log::Error("cannot load sound " + sound.path + " from '" + sound.file +
                   "': " + SDL_GetError());
    }
    // Failures are stored as null too, so a bad file is tried and reported once.
    chunks_.emplace(sound.file, chunk);
    return chunk;
}

// The channel still holding this playback; -1 once another playback took it over.
int SdlAudioDevice::ChannelOf(Playback playback) const {
    for (std::size_t channel = 0; channel < channelOwners_.size(); ++channel) {
        if (channelOwners_[channel] == playback) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

}  // namespace engine::sdl
