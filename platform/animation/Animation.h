#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/animation/AnimationClip.h"
#include "platform/reflection/TypeDescription.h"

namespace engine {

// Plays clips by name on its object. Clips advance in game time, so a paused
// game freezes them, unless the clip is marked to run in real time.
class Animation : public Component {
public:
    // Played when the object is enabled, if set.
    std::string playOnEnable;

    // Starts the clip from its beginning, replacing the one playing.
    void Play(std::string_view clipName);
    bool IsPlaying() const { return clip_ != nullptr; }
    const std::string& CurrentClip() const;

    // A clip in play needs every frame, while game time runs unless it plays
    // in real time.
    void PlanWake(WakePlan& plan) const override;

    static void Describe(TypeDescription<Animation>& d) {
        d.Field("playOnEnable", &Animation::playOnEnable).Operation("Play", &Animation::PlayNamed);
    }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void PlayNamed(const std::string& clipName) { Play(clipName); }

    std::shared_ptr<const AnimationClip> clip_;
    AnimationClip::StartScales startScales_;
    float elapsed_ = 0;
};

}  // namespace engine
