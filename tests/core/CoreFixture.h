/*
 * Gives core tests an engine whose settings live in memory, with the component types registered
 * before a scene or object needs them. Create() builds objects whose values are set before they
 * become active, and CreateStore() and RunStartUp() use it for the player data and the start-up
 * component. StoredRecord() and MemberNames() then let a test inspect what was saved as JSON.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/InitZintra.h"
#include "core/ZintraInfo.h"
#include "platform/EngineComponents.h"
#include "platform/GameObject.h"
#include "platform/reflection/Json.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/ScrollView.h"
#include "support/EngineFixture.h"

namespace coretest {

// An engine over an in-memory settings store, with the engine's and the core
// components known by name, and the fixture scenes of tests/fixtures/core as assets.
class CoreFixture : public testsupport::EngineFixture {
protected:
    CoreFixture() : EngineFixture({std::filesystem::path(ZINTRA_TEST_FIXTURES) / "core"}) {
        engine::RegisterEngineComponents();
        zintra::RegisterCoreComponents();
        Engine().SetSettings(&store_);
    }
    // Ends the engine before store_, whose address it was given, is destroyed with this class's
    // members.
    ~CoreFixture() override { engine_.reset(); }

    // A component created only after `configure` has set its scene values.
    template <class T>
    T* Create(const std::string& name, const std::function<void(T&)>& configure = {}) {
        engine::GameObject* object = Engine().CreateObject(name);
        // The object stays inactive while the component is added and configured, so activation
        // finds the values already set. Without a configure function the component keeps its
        // defaults.
        object->SetActive(false);
        T* component = object->template AddComponent<T>();
        if (configure) {
            configure(*component);
        }
        object->SetActive(true);
        return component;
    }

    zintra::ZintraInfo* CreateStore(
        const std::function<void(zintra::ZintraInfo&)>& configure = {}) {
        return Create<zintra::ZintraInfo>("ZintraInfo", configure);
    }

    void RunStartUp(engine::Handle<engine::ScrollView> scroll = {}) {
        // Capturing scroll by reference is enough, because Create() calls the function before it
        // returns.
        Create<zintra::InitZintra>("InitZintra",
                                   [&](zintra::InitZintra& init) { init.scrollRect = scroll; });
    }

    engine::Json StoredRecord(const std::string& key) const {
        return engine::Json::parse(store_.GetString(key));
    }

    static std::vector<std::string> MemberNames(const engine::Json& object) {
        std::vector<std::string> names;
        for (const auto& [name, value] : object.items()) {
            names.push_back(name);
        }
        return names;
    }

    engine::MemorySettingsStore store_;
};

}  // namespace coretest
