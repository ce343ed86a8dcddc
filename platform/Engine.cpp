#include "platform/Engine.h"

#include <cassert>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneBuilder.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/settings/MemorySettingsStore.h"

namespace engine {

Engine::Engine(Config config)
    : resources_(std::move(config.assetRoots)), sceneRoot_(std::make_unique<GameObject>("")) {
    assert(current_ == nullptr && "one engine at a time");
    current_ = this;
    sceneRoot_->isSceneRoot_ = true;
    sceneRoot_->activeInHierarchy_ = true;
    Time::Reset();
    Input::Reset();
}

Engine::~Engine() {
    for (int i = sceneRoot_->ChildCount() - 1; i >= 0; --i) {
        DestroyNow(sceneRoot_->GetChild(i));
    }
    sequences_.StopAll();
    delayedCalls_.Clear();
    sceneRoot_.reset();
    current_ = nullptr;
}

Engine& Engine::Current() {
    assert(current_ != nullptr && "no engine is running");
    return *current_;
}

bool Engine::HasCurrent() {
    return current_ != nullptr;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    GameObject* target = parent != nullptr ? parent : sceneRoot_.get();
    GameObject* object = target->AdoptChild(std::make_unique<GameObject>(std::move(name)));
    object->ActivateIfParentActive();
    return object;
}

GameObject* Engine::Find(std::string_view path) const {
    const GameObject* current = sceneRoot_.get();
    while (!path.empty() && current != nullptr) {
        const auto slash = path.find('/');
        const auto piece = path.substr(0, slash);
        if (!piece.empty()) {
            const GameObject* next = nullptr;
            for (int i = 0; i < current->ChildCount() && next == nullptr; ++i) {
                const GameObject* child = current->GetChild(i);
                if (child->activeSelf() && child->name() == piece) {
                    next = child;
                }
            }
            current = next;
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == sceneRoot_.get() ? nullptr : const_cast<GameObject*>(current);
}

void Engine::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyPending_ || object->isSceneRoot_) {
        return;
    }
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (component == nullptr || component->destroyPending_) {
        return;
    }
    component->destroyPending_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void Engine::KeepAlive(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    GameObject* root = object;
    while (root->parent_ != nullptr && !root->parent_->isSceneRoot_) {
        root = root->parent_;
    }
    root->keepAlive_ = true;
}

GameObject* Engine::Instantiate(std::string_view templateName, GameObject* parent) {
    const Json* data = resources_.TemplateData(templateName);
    if (data == nullptr) {
        return nullptr;
    }
    auto built = SceneBuilder::BuildTemplate(*data, templateName, resources_);
    if (!built) {
        return nullptr;
    }
    built->SetName(built->name() + "(Clone)");
    GameObject* target = parent != nullptr ? parent : sceneRoot_.get();
    GameObject* object = target->AdoptChild(std::move(built));
    object->ActivateIfParentActive();
    return object;
}

void Engine::LoadScene(std::string name) {
    pendingScene_ = std::move(name);
}

bool Engine::LoadSceneNow(const std::string& name) {
    const Json* data = resources_.SceneData(name);
    if (data == nullptr) {
        return false;
    }
    UnloadScene();
    auto roots = SceneBuilder::BuildScene(*data, name, resources_);
    loadedScene_ = name;
    // Every object exists before the first creation step, in data order.
    std::vector<GameObject*> placed;
    placed.reserve(roots.size());
    for (auto& root : roots) {
        placed.push_back(sceneRoot_->AdoptChild(std::move(root)));
    }
    for (GameObject* root : placed) {
        Handle<GameObject> alive(root);
        if (alive) {
            root->ActivateIfParentActive();
        }
    }
    return true;
}

void Engine::UnloadScene() {
    std::vector<Handle<GameObject>> doomed;
    for (int i = 0; i < sceneRoot_->ChildCount(); ++i) {
        GameObject* root = sceneRoot_->GetChild(i);
        if (!root->keepAlive_) {
            doomed.emplace_back(root);
        }
    }
    for (const auto& handle : doomed) {
        if (GameObject* root = handle.Get()) {
            DestroyNow(root);
        }
    }
    FlushDestroyed();
}

void Engine::QueueFirstFrame(Component& component) {
    firstFrameQueue_.emplace_back(&component);
}

void Engine::RunFrame(double realDeltaSeconds) {
    Time::BeginFrame(realDeltaSeconds);
    Input::BeginFrame();
    if (inputPass_) {
        inputPass_();
    }
    RunFirstFrameSteps();
    while (Time::TakePhysicsStep()) {
        ForEachStartedComponent([](Component& c) { c.OnPhysicsStep(); });
    }
    ForEachStartedComponent([](Component& c) { c.OnFrame(); });
    sequences_.ResumeDue();
    delayedCalls_.RunDue();
    ForEachStartedComponent([](Component& c) { c.OnLatePass(); });
    if (drawer_) {
        drawer_(*sceneRoot_);
    }
    FlushDestroyed();
    ApplySceneLoad();
}

void Engine::RunFirstFrameSteps() {
    auto queue = std::move(firstFrameQueue_);
    firstFrameQueue_.clear();
    for (const auto& handle : queue) {
        Component* component = handle.Get();
        if (component == nullptr || component->firstFrameDone_ || component->destroyPending_) {
            continue;
        }
        if (!component->IsActiveAndEnabled()) {
            continue;  // queued again at its next enable step
        }
        component->firstFrameDone_ = true;
        component->OnFirstFrame();
    }
}

// Steps run over a snapshot: a step may add, move, deactivate or destroy
// objects, and only components live at the start of the pass take part.
// Pointers stay valid for the whole pass, since destruction waits for the
// end of the frame.
template <class Step>
void Engine::ForEachStartedComponent(Step step) {
    stepScratch_.clear();
    walkScratch_.assign(1, sceneRoot_.get());
    while (!walkScratch_.empty()) {
        const GameObject* object = walkScratch_.back();
        walkScratch_.pop_back();
        for (const auto& component : object->components_) {
            if (component->firstFrameDone_ && component->enabled_) {
                stepScratch_.push_back(component.get());
            }
        }
        for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it) {
            if ((*it)->activeInHierarchy_) {
                walkScratch_.push_back(it->get());
            }
        }
    }
    for (Component* component : stepScratch_) {
        if (component->IsActiveAndEnabled()) {
            step(*component);
        }
    }
}

void Engine::FlushDestroyed() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const auto& handle : components) {
            if (Component* component = handle.Get()) {
                DestroyComponentNow(component);
            }
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const auto& handle : objects) {
            if (GameObject* object = handle.Get()) {
                DestroyNow(object);
            }
        }
    }
}

void Engine::DestroyNow(GameObject* object) {
    Handle<GameObject> alive(object);
    object->destroyPending_ = true;
    if (object->activeInHierarchy_) {
        object->PropagateDeactivation();
    }
    std::vector<Handle<GameObject>> subtree;
    if (alive) {
        object->CollectSubtree(subtree, false);
    }
    for (const auto& handle : subtree) {
        GameObject* member = handle.Get();
        if (member == nullptr) {
            continue;
        }
        for (const auto& component : member->components_) {
            if (component->created_) {
                component->created_ = false;
                component->OnDestroy();
            }
        }
    }
    if (GameObject* gone = alive.Get()) {
        GameObject* parent = gone->parent_;
        if (parent != nullptr) {
            parent->ReleaseChild(gone);  // the released owner deletes it here
        } else {
            delete gone;
        }
    }
}

void Engine::DestroyComponentNow(Component* component) {
    Handle<Component> alive(component);
    GameObject* owner = component->owner_;
    if (component->created_ && component->enabled_ && owner->activeInHierarchy_) {
        component->StopAllSequences();
        component->OnDisable();
    }
    if (alive && component->created_) {
        component->created_ = false;
        component->OnDestroy();
    }
    if (alive) {
        std::erase_if(owner->components_,
                      [component](const auto& owned) { return owned.get() == component; });
    }
}

void Engine::ApplySceneLoad() {
    if (pendingScene_.empty()) {
        return;
    }
    const std::string name = std::exchange(pendingScene_, {});
    if (!LoadSceneNow(name)) {
        Log::Error("Scene " + name + " could not be loaded");
    }
}

SettingsStore& Engine::settings() {
    if (settings_ == nullptr) {
        fallbackSettings_ = std::make_unique<MemorySettingsStore>();
        settings_ = fallbackSettings_.get();
    }
    return *settings_;
}

AudioDevice& Engine::audio() {
    if (audio_ == nullptr) {
        fallbackAudio_ = std::make_unique<SilentAudioDevice>();
        audio_ = fallbackAudio_.get();
    }
    return *audio_;
}

}  // namespace engine
