#pragma once

namespace engine {

// The player's volume and mute, kept in the engine's stored settings under
// "_Volume" (whole percent) and "_Muted" (1 while muted) and applied to the
// engine's audio device. Without stored values: full volume, sound on.
void ApplyStoredVolume();
// Clamped to 0 to 1, applied and stored.
void StoreVolume(float volume);
void ToggleMute();

}  // namespace engine
