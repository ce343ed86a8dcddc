/*
 * Keeps the play-time count in step with the real clock and stores it at multiples of ten. One
 * kept instance owns the count; CatchUp computes it from a start time and the seconds counted
 * before the last disable, so missed frames lose nothing.
 */
#include "core/PlayTimeManager.h"

#include "core/Welkap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

constexpr const char* kStoredKey = "_sessionTime";
constexpr int kStoreEverySeconds = 10;

}  // namespace

void PlayTimeManager::OnEnable() {
    // Re-enabling restarts the clock here but keeps countedBefore_ and stored_, so time spent
    // disabled is not counted.
    if (instance == this) {
        countingSince_ = engine::Time::RealTime();
        StartSequence(Storing());
        return;
    }
    if (instance != nullptr) {
        engine::Engine::Current().Destroy(&gameObject());
        engine::Log::Debug("Selfdestruct PlayTimeManager...");
        return;
    }
    instance = this;
    engine::Engine::Current().KeepAlive(&gameObject());
    engine::Log::Debug("PlayTimeManager Active...");
    countingSince_ = engine::Time::RealTime();
    countedBefore_ = 0;
    stored_ = 0;
    engine::Engine::Current().settings().SetInt(kStoredKey, 0);
    StartSequence(Storing());
}

void PlayTimeManager::OnDisable() {
    if (instance == this) {
        CatchUp();
        // CatchUp adds 1 again, so it is taken off here: disabled at 8, this keeps 7, and the
        // count resumes at 1 + 7 + 0 = 8.
        countedBefore_ = Welkap::sessionTime - 1;
    }
}

void PlayTimeManager::OnFrame() {
    if (instance == this) {
        CatchUp();
    }
}

void PlayTimeManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real instance.
    if (instance == this) {
        instance = nullptr;
    }
}

// The first second counts at once: 1 at the start, n + 1 after n seconds.
void PlayTimeManager::CatchUp() {
    const double elapsed = engine::Time::RealTime() - countingSince_;
    Welkap::sessionTime = 1 + countedBefore_ + static_cast<int>(elapsed);
}

// Wakes when the count reaches its next multiple of ten.
engine::Sequence PlayTimeManager::Storing() {
    for (;;) {
        CatchUp();
        const int count = Welkap::sessionTime;
        // A wake that came late stores the last multiple it passed.
        const int multiple = count - count % kStoreEverySeconds;
        // A count of 23 gives 20, written only if 20 is not stored yet, so a wake between
        // multiples writes nothing.
        if (multiple > stored_) {
            stored_ = multiple;
            engine::Engine::Current().settings().SetInt(kStoredKey, multiple);
        }
        const int next = (count / kStoreEverySeconds + 1) * kStoreEverySeconds;
        // CatchUp's formula solved for time: with 7 counted before and next at 10, the wake is due
        // 10 - 1 - 7 = 2 seconds after countingSince_.
        const double reachedAt = countingSince_ + (next - 1 - countedBefore_);
        co_await engine::WaitRealSeconds{reachedAt - engine::Time::RealTime()};
    }
}

}  // namespace zintra
