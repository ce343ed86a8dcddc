#pragma once

#include <filesystem>
#include <string>

#include "core/Welkap.h"
#include "core/ZintraInfo.h"
#include "platform/Input.h"
#include "platform/settings/MemorySettingsStore.h"
#include "support/EngineFixture.h"
#include "support/GameComponents.h"

namespace menutest {

// An engine over the shipped clips and two empty scenes named as the game's,
// with a memory store and the global state reset around each test.
class MenuFixture : public testsupport::EngineFixture {
protected:
    MenuFixture()
        : EngineFixture(
              {std::filesystem::path(ZINTRA_TEST_FIXTURES) / "menu", ZINTRA_BUILT_ASSETS}) {
        testsupport::RegisterGameComponents();
        ResetGlobals();
        Engine().SetSettings(&settings_);
    }
    ~MenuFixture() override {
        engine::Input::Reset();
        engine_.reset();
        ResetGlobals();
    }

    // An object under the parent, inactive until the test has set its fields.
    engine::GameObject* Inactive(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = Engine().CreateObject(name, parent);
        object->SetActive(false);
        return object;
    }

    engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return Engine().CreateObject(name, parent);
    }

    zintra::ZintraInfo& Player(const std::string& gameMode, const std::string& name = "Ann") {
        auto* info = Object("ZintraInfo")->AddComponent<zintra::ZintraInfo>();
        info->gameMode = gameMode;
        info->playerName = name;
        return *info;
    }

    static void ResetGlobals() {
        zintra::Welkap::quitting = false;
        zintra::Welkap::isEEA = "unknown";
        zintra::Welkap::cheater.clear();
        zintra::Welkap::canCheat = false;
        zintra::Welkap::sessionTime = 0;
    }

    engine::MemorySettingsStore settings_;
};

}  // namespace menutest
