#pragma once

#include <SDL2/SDL_mixer.h>

namespace engine::sdl {

// The SDL_mixer calls the audio device makes. The library is loaded the first
// time a sound plays rather than with the program: it and the decoders it
// links are a good share of what the process loads, and most of that would
// otherwise stand between the launch and the first frame.
struct MixerLibrary {
    decltype(&::Mix_OpenAudio) openAudio;
    decltype(&::Mix_CloseAudio) closeAudio;
    decltype(&::Mix_AllocateChannels) allocateChannels;
    decltype(&::Mix_LoadWAV) loadWav;
    decltype(&::Mix_FreeChunk) freeChunk;
    decltype(&::Mix_PlayChannel) playChannel;
    decltype(&::Mix_Playing) playing;
    decltype(&::Mix_HaltChannel) haltChannel;
    decltype(&::Mix_Volume) volume;
};

// The library, loaded once for the process; null when it cannot be loaded,
// with SDL's error text saying why.
const MixerLibrary* LoadMixerLibrary();

}  // namespace engine::sdl
