/*
 * Plays an outcome's sound through the component enabled last, which a static handle remembers, so
 * callers need no instance.
 */
#include "core/FeedbackSounds.h"

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"

namespace zintra {

void FeedbackSounds::Play(Feedback feedback) {
    const FeedbackSounds* sounds = current_.Get();
    // Disabling does not clear the handle, so a disabled holder is caught here; an earlier one
    // still enabled does not take over.
    if (sounds == nullptr || !sounds->IsActiveAndEnabled()) {
        return;
    }
    if (const engine::Sound& sound = sounds->SoundOf(feedback)) {
        engine::Engine::Current().audio().Play(sound);
    }
}

const engine::Sound& FeedbackSounds::SoundOf(Feedback feedback) const {
    switch (feedback) {
        case Feedback::Match:
            return match;
        case Feedback::Miss:
            return miss;
        case Feedback::Star:
            return star;
        case Feedback::Unlock:
            break;
    }
    return unlock;
}

}  // namespace zintra
