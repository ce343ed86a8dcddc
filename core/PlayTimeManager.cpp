#include "core/PlayTimeManager.h"

#include "core/Welkap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

constexpr const char* kStoredKey = "_sessionTime";
constexpr int kStoreEverySeconds = 10;

}  // namespace

void PlayTimeManager::OnEnable() {
    if (instance == this) {
        StartSequence(Counting());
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
    Welkap::sessionTime = 0;
    engine::Engine::Current().settings().SetInt(kStoredKey, 0);
    StartSequence(Counting());
}

void PlayTimeManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

engine::Sequence PlayTimeManager::Counting() {
    for (;;) {
        ++Welkap::sessionTime;
        if (Welkap::sessionTime % kStoreEverySeconds == 0) {
            engine::Engine::Current().settings().SetInt(kStoredKey, Welkap::sessionTime);
        }
        co_await engine::WaitRealSeconds{1.0};
    }
}

}  // namespace zintra
