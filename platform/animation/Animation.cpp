#include "platform/animation/Animation.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace engine {

void Animation::Play(std::string_view clipName) {
    auto clip = AnimationClip::Load(Engine::Current().resources(), clipName);
    if (!clip) {
        return;
    }
    startScales_ = clip->StartScalesOn(gameObject(), clip_.get(), startScales_);
    clip_ = clip;
    elapsed_ = 0;
    // Hold the clip while posing: the first pose may deactivate this object,
    // which ends the clip.
    clip->Apply(gameObject(), 0, startScales_);
    if (clip->duration() <= 0 && clip_ == clip) {
        clip_ = nullptr;
    }
}

const std::string& Animation::CurrentClip() const {
    static const std::string kNone;
    return clip_ ? clip_->name() : kNone;
}

void Animation::PlanWake(WakePlan& plan) const {
    if (!clip_) {
        return;
    }
    if (clip_->realtime()) {
        plan.EveryFrame();
    } else {
        plan.WhileGameTimeRuns();
    }
}

void Animation::OnEnable() {
    if (!playOnEnable.empty()) {
        Play(playOnEnable);
    }
}

void Animation::OnFrame() {
    if (!clip_) {
        return;
    }
    elapsed_ += clip_->realtime() ? Time::RealDeltaTime() : Time::DeltaTime();
    // Hold the clip before applying: the pose may deactivate this object.
    auto clip = clip_;
    const bool finished = elapsed_ >= clip->duration();
    if (finished) {
        clip_ = nullptr;
    }
    clip->Apply(gameObject(), finished ? clip->duration() : elapsed_, startScales_);
}

// A clip cut short by deactivation jumps to its end, so the object is never
// left half-turned.
void Animation::OnDisable() {
    if (auto clip = std::exchange(clip_, nullptr)) {
        clip->Apply(gameObject(), clip->duration(), startScales_);
    }
}

}  // namespace engine
