/*
 * Loads SDL's mixer at run time and hands out its functions as a table of pointers, so the program
 * can start without the library. The table is all or nothing: a caller gets every function bound
 * or a null pointer.
 */
#include "platform/sdl/MixerLibrary.h"

#include <SDL2/SDL.h>

#include <optional>

namespace engine::sdl {
namespace {

constexpr const char* kMixerSoname = "libSDL2_mixer-2.0.so.0";

// The cast takes its type from the slot and nothing checks it, so each slot's signature must match
// the library's function.
template <typename Function>
bool Bind(void* library, const char* name, Function*& slot) {
    slot = reinterpret_cast<Function*>(SDL_LoadFunction(library, name));
    return slot != nullptr;
}

std::optional<MixerLibrary> Load() {
    // Kept for the life of the process: the decoders it brings in do not all
    // unload cleanly.
    void* library = SDL_LoadObject(kMixerSoname);
    if (library == nullptr) {
        return std::nullopt;
    }
    MixerLibrary mixer{};
    // The chain stops at the first name not found, and the partly filled table is then dropped.
    const bool bound = Bind(library, "Mix_OpenAudio", mixer.openAudio) &&
                       Bind(library, "Mix_CloseAudio", mixer.closeAudio) &&
                       Bind(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
                       Bind(library, "Mix_LoadWAV", mixer.loadWav) &&
                       Bind(library, "Mix_FreeChunk", mixer.freeChunk) &&
                       Bind(library, "Mix_PlayChannel", mixer.playChannel) &&
                       Bind(library, "Mix_Playing", mixer.playing) &&
                       Bind(library, "Mix_HaltChannel", mixer.haltChannel) &&
                       Bind(library, "Mix_Volume", mixer.volume);
    if (!bound) {
        SDL_UnloadObject(library);
        return std::nullopt;
    }
    return mixer;
}

}  // namespace

const MixerLibrary* LoadMixerLibrary() {
    // Loaded on the first call only; a failure is remembered too, so later calls return null
    // without another try.
    static const std::optional<MixerLibrary> mixer = Load();
    return mixer ? &*mixer : nullptr;
}

}  // namespace engine::sdl
