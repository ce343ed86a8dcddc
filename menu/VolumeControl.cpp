/*
 * Moves the audio volume in tenths and keeps the level text in line with the device, whose state
 * ShowLevel reads afresh on each call.
 */
#include "menu/VolumeControl.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/StoredVolume.h"
#include "platform/localization/KeyedText.h"

namespace zintra {
namespace {

constexpr float kStep = 0.1F;

}  // namespace

void VolumeControl::Quieter() {
    Step(-kStep);
}

void VolumeControl::Louder() {
    Step(kStep);
}

// A step unmutes: the player wants to hear the new level.
void VolumeControl::Step(float by) {
    engine::AudioDevice& audio = engine::Engine::Current().audio();
    // Counting in rounded tenths keeps float errors from adding up and brings odd levels onto the
    // grid: louder from 0.68 is round(6.8) + 1 = 8, stored as 0.8.
    const float tenths = std::round(audio.volume() / kStep) + (by > 0 ? 1.0F : -1.0F);
    engine::StoreVolume(tenths * kStep);
    if (audio.muted()) {
        engine::ToggleMute();
    }
    ShowLevel();
}

void VolumeControl::ToggleMute() {
    engine::ToggleMute();
    ShowLevel();
}

void VolumeControl::ShowLevel() {
    engine::Text* text = level.Get();
    if (text == nullptr) {
        return;
    }
    const engine::AudioDevice& audio = engine::Engine::Current().audio();
    const std::string shown = audio.muted()
                                  ? engine::KeyedText("About.Muted", "Muted", {})
                                  : std::to_string(std::lround(audio.volume() * 100)) + " %";
    // OnFrame comes through here every frame, so the text is assigned only when it differs.
    if (text->text != shown) {
        text->text = shown;
    }
}

}  // namespace zintra
