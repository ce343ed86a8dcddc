/*
 * Carries the volume and mute state between the settings store and the audio device. Changes go to
 * the device first, and what the device then reports is what gets stored.
 */
#include "platform/audio/StoredVolume.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/settings/SettingsStore.h"

namespace engine {
namespace {

constexpr const char* kVolumeKey = "_Volume";
constexpr const char* kMutedKey = "_Muted";
constexpr int kFullPercent = 100;

}  // namespace

void ApplyStoredVolume() {
    Engine& engine = Engine::Current();
    const SettingsStore& settings = engine.settings();
    // Has tells a stored 0, which is silence, from a missing key, which means full volume.
    int percent = settings.Has(kVolumeKey) ? settings.GetInt(kVolumeKey) : kFullPercent;
    if (percent < 0 || percent > kFullPercent) {
        Log::Error("Stored volume " + std::to_string(percent) + " is not a percentage; using " +
                   std::to_string(std::clamp(percent, 0, kFullPercent)));
        percent = std::clamp(percent, 0, kFullPercent);
    }
    // The cast comes before the division, since whole-number division would turn 55 percent into
    // 0.
    engine.audio().SetVolume(static_cast<float>(percent) / kFullPercent);
    engine.audio().SetMuted(settings.Has(kMutedKey) && settings.GetInt(kMutedKey) != 0);
}

void StoreVolume(float volume) {
    Engine& engine = Engine::Current();
    engine.audio().SetVolume(volume);
    // Reads the volume back after clamping, so 1.7 is stored as 100. Rounding makes 0.778 a 78,
    // where a bare cast would cut it to 77.
    engine.settings().SetInt(kVolumeKey,
                             static_cast<int>(std::lround(engine.audio().volume() * kFullPercent)));
}

void ToggleMute() {
    Engine& engine = Engine::Current();
    engine.audio().SetMuted(!engine.audio().muted());
    engine.settings().SetInt(kMutedKey, engine.audio().muted() ? 1 : 0);
}

}  // namespace engine
