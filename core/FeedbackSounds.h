#pragma once

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/reflection/TypeDescription.h"

namespace zintra {

// What the player hears for the outcome of an action (a button's click is the
// event system's own sound).
enum class Feedback { Match, Miss, Star, Unlock };

// The scene's feedback sounds. A scene places one; the one enabled last is
// heard while it stays enabled. A scene without one, or an unset sound, stays
// silent.
class FeedbackSounds : public engine::Component {
public:
    engine::Sound match;
    engine::Sound miss;
    engine::Sound star;
    engine::Sound unlock;

    static void Play(Feedback feedback);

    static void Describe(engine::TypeDescription<FeedbackSounds>& d) {
        d.Field("match", &FeedbackSounds::match)
            .Field("miss", &FeedbackSounds::miss)
            .Field("star", &FeedbackSounds::star)
            .Field("unlock", &FeedbackSounds::unlock);
    }

protected:
    void OnEnable() override { current_ = engine::Handle<FeedbackSounds>(this); }

private:
    const engine::Sound& SoundOf(Feedback feedback) const;

    static inline engine::Handle<FeedbackSounds> current_;
};

}  // namespace zintra
