/*
 * Steps a counter through four looks and applies it to two objects, keeping it in the settings
 * store under a key built from the grandparent's name. Enabling takes the same path as a button
 * press: it loads the stored look, sets the counter one step back and lets HideShow advance, store
 * and apply it. The counter has to advance before the look is applied, because ApplyLook reads the
 * new value.
 */
#include "challenge/HideShowRoads.h"

#include "core/PanelControl.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/settings/SettingsStore.h"

namespace zintra {
namespace {

constexpr std::int32_t kLooks = 4;
constexpr std::int32_t kNodesAndRoad = 0;
constexpr std::int32_t kNothing = 2;

// A look that data may have left out of range counts from its own remainder.
std::int32_t NextLook(std::int32_t look) {
    // The remainder takes the sign of the dividend, so the step back from look 0 gives -1 % 4 =
    // -1. Adding 4 makes it 3, and the next look is 0 again.
    std::int32_t remainder = look % kLooks;
    if (remainder < 0) {
        remainder += kLooks;
    }
    return (remainder + 1) % kLooks;
}

}  // namespace

void HideShowRoads::OnEnable() {
    const ZintraInfo* info = ZintraInfo::instance;
    // In kids mode enabling neither reads nor writes a look, and both objects stay as they are.
    if (info != nullptr && info->gameMode == "kids") {
        return;
    }
    const std::string key = SettingKey();
    if (key.empty()) {
        return;
    }
    // One step back, so that HideShow re-applies and re-stores the look.
    quadState = StoredLook(key) - 1;
    HideShow();
}

void HideShowRoads::HideShow() {
    ToggleTriState();
    ApplyLook();
}

void HideShowRoads::ToggleTriState() {
    quadState = NextLook(quadState);
    const std::string key = SettingKey();
    if (!key.empty()) {
        engine::Engine::Current().settings().SetInt(key, quadState);
    }
}

std::string HideShowRoads::SettingKey() const {
    const engine::GameObject* holder = gameObject().parent();
    const engine::GameObject* section = holder != nullptr ? holder->parent() : nullptr;
    if (section == nullptr) {
        engine::Log::Error("HideShowRoads: " + gameObject().name() +
                           " lies in no map section; its look is not stored");
        return {};
    }
    return "quadState " + section->name();
}

std::int32_t HideShowRoads::StoredLook(const std::string& key) const {
    const int stored = engine::Engine::Current().settings().GetInt(key);
    if (stored < 0 || stored >= kLooks) {
        engine::Log::Error(key + " holds " + std::to_string(stored) +
                           ", no road look (0 to 3): nodes and road shown");
        return kNodesAndRoad;
    }
    return stored;
}

void HideShowRoads::ApplyLook() const {
    // Looks 1 and 3 give the same picture, so the counter, not the visible state, decides what the
    // next press shows.
    SetObjectActive(challenges, quadState == kNodesAndRoad);
    SetObjectActive(road, quadState != kNothing);
}

}  // namespace zintra
