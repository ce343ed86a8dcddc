/*
 * Runs one tree of scene objects frame by frame and hands out the platform services. RunFrame
 * performs the steps in a fixed order, flushes queued destructions and only then applies a
 * requested scene load. Destroy and LoadScene merely record a wish, so steps can call them while
 * the tree is being walked. StepScope marks the stretches in which steps run, and RunFrame and
 * LoadSceneNow refuse to start inside one. Service accessors create a fallback on first use when
 * nothing has been set.
 */
#include "platform/Engine.h"

#include <cassert>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneBuilder.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/localization/Localization.h"
#include "platform/services/Activity.h"
#include "platform/services/LocaleRegion.h"
#include "platform/services/RecordingExternalApps.h"
#include "platform/services/SimulatedAds.h"
#include "platform/services/StoreReview.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/web/TableWebRequests.h"

namespace engine {

Engine::Engine(Config config)
    : resources_(std::move(config.assetRoots)), sceneRoot_(std::make_unique<GameObject>("")) {
    assert(current_ == nullptr && "one engine at a time");
    current_ = this;
    // The root has no parent to activate it, so it is marked by hand; objects below become active
    // only under an active parent. The root mark also makes Destroy ignore it and ends the climb
    // in KeepAlive.
    sceneRoot_->isSceneRoot_ = true;
    sceneRoot_->activeInHierarchy_ = true;
    Time::Reset();
    Input::Reset();
}

Engine::~Engine() {
    assert(stepDepth_ == 0 && "the engine is not destroyed from one of its steps");
    // Destruction steps that try to run a frame or load a scene are refused during the teardown.
    const StepScope teardown(*this);
    // Runs backwards and checks for null because destroying one root may change the list of the
    // others. Objects marked to be kept alive go here too.
    for (int i = sceneRoot_->ChildCount() - 1; i >= 0; --i) {
        if (GameObject* root = sceneRoot_->GetChild(i)) {
            DestroyNow(root);
        }
    }
    sequences_.StopAll();
    delayedCalls_.Clear();
    sceneRoot_.reset();
    // Cleared last, so that destruction steps can still reach the engine through Current().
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
    if (!target->EnsureInScene("CreateObject")) {
        return nullptr;
    }
    GameObject* object = target->AdoptChild(std::make_unique<GameObject>(std::move(name)));
    // The new object may have landed after the roots kept on top, so their place is restored
    // before activation runs any steps.
    RaiseTopRoots();
    object->ActivateIfParentActive();
    return object;
}

// Walks down from the scene root and takes the first active child with the right name at each
// level, without going back to try a namesake. Empty pieces are skipped, so "/Canvas//Title" finds
// the same object as "Canvas/Title". An empty path or one of slashes alone gives null.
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
    // The pending mark keeps an object from being queued twice. Until FlushDestroyed runs, the
    // object stays in the tree and pointers to it stay valid.
    if (object == nullptr || object->destroyPending_ || object->isSceneRoot_ ||
        !object->EnsureInScene("Destroy")) {
        return;
    }
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (component == nullptr || component->destroyPending_ ||
        !component->owner_->EnsureInScene("Destroy")) {
        return;
    }
    component->destroyPending_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void Engine::KeepAlive(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    // UnloadScene looks only at root objects, so the mark goes on the topmost ancestor. Keeping a
    // nested object therefore keeps the whole tree it belongs to.
    GameObject* root = object;
    while (root->parent_ != nullptr && !root->parent_->isSceneRoot_) {
        root = root->parent_;
    }
    root->keepAlive_ = true;
}

void Engine::KeepOnTop(GameObject* root) {
    if (root == nullptr || root->parent_ != sceneRoot_.get()) {
        Log::Error("Only a root object of the scene can be kept on top");
        return;
    }
    root->keepAlive_ = true;
    topRoots_.emplace_back(root);
    RaiseTopRoots();
}

void Engine::RaiseTopRoots() {
    // Expired handles go first, since the loop below uses each root without a check.
    std::erase_if(topRoots_, [](const Handle<GameObject>& root) { return root.Get() == nullptr; });
    // Moving each root to the end in turn keeps their registration order. With roots A, T1, T2, B
    // and T1 registered before T2, the first move gives A, T2, B, T1 and the second A, B, T1, T2.
    for (const auto& handle : topRoots_) {
        GameObject* root = handle.Get();
        root->SetSiblingIndex(sceneRoot_->ChildCount() - 1);
    }
}

GameObject* Engine::Instantiate(std::string_view templateName, GameObject* parent) {
    GameObject* target = parent != nullptr ? parent : sceneRoot_.get();
    if (!target->EnsureInScene("Instantiate")) {
        return nullptr;
    }
    const Json* data = resources_.TemplateData(templateName);
    if (data == nullptr) {
        return nullptr;
    }
    auto built = SceneBuilder::BuildTemplate(*data, templateName, resources_);
    if (!built) {
        return nullptr;
    }
    built->SetName(built->name() + "(Clone)");
    GameObject* object = target->AdoptChild(std::move(built));
    RaiseTopRoots();
    // The template is fully built and attached by now. Under an active parent the creation and
    // enable steps run inside this call, before the caller receives the object.
    object->ActivateIfParentActive();
    return object;
}

void Engine::LoadScene(std::string name) {
    // Only the latest request before the end of the frame counts, and an empty name withdraws it.
    pendingScene_ = std::move(name);
}

bool Engine::RefuseWhileStepsRun(const std::string& what) const {
    if (stepDepth_ == 0) {
        return false;
    }
    Log::Error(what + " refused while steps run");
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (RefuseWhileStepsRun("LoadSceneNow " + name)) {
        return false;
    }
    const StepScope load(*this);
    const Json* data = resources_.SceneData(name);
    // Checked before anything is unloaded, so a scene without data leaves the present one
    // standing.
    if (data == nullptr) {
        return false;
    }
    UnloadScene();
    auto roots = SceneBuilder::BuildScene(*data, name, resources_);
    // Set before activation, so creation and enable steps already read the new scene's name, while
    // destruction steps of the old scene still saw the old one.
    loadedScene_ = name;
    // Every object exists before the first creation step, in data order.
    std::vector<Handle<GameObject>> placed;
    placed.reserve(roots.size());
    for (auto& root : roots) {
        placed.emplace_back(sceneRoot_->AdoptChild(std::move(root)));
    }
    RaiseTopRoots();
    for (const auto& handle : placed) {
        if (GameObject* root = handle.Get()) {
            root->ActivateIfParentActive();
        }
    }
    return true;
}

void Engine::UnloadScene() {
    // Collected first, because destroying a root shifts the child indices.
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
    // Destruction steps may have queued further objects, kept ones included; they must be gone
    // before the next scene is built.
    FlushDestroyed();
}

void Engine::QueueFirstFrame(Component& component) {
    assert(component.owner_ != nullptr && component.owner_->activeInHierarchy_ &&
           "only components of active objects wait for their first frame");
    firstFrameQueue_.emplace_back(&component);
}

void Engine::RunFrame(double realDeltaSeconds) {
    if (RefuseWhileStepsRun("RunFrame")) {
        return;
    }
    RunFrameSteps(realDeltaSeconds);
    // Outside the frame's scope: the load is the one place that frees the scene.
    ApplySceneLoad();
}

void Engine::RunFrameSteps(double realDeltaSeconds) {
    const StepScope frame(*this);
    Time::BeginFrame(realDeltaSeconds);
    Input::BeginFrame();
    if (inputPass_) {
        inputPass_();
    }
    // Answers are taken in before any component step, so the whole frame sees them, and a sequence
    // waiting for one can resume in this same frame.
    PollServices();
    // Must precede the passes below, which take only components whose first-frame step is done.
    RunFirstFrameSteps();
    while (Time::TakePhysicsStep()) {
        motionSmoothing_.BeforePhysicsStep();
        ForEachStartedComponent([](Component& c) { c.OnPhysicsStep(); });
        motionSmoothing_.AfterPhysicsStep();
    }
    ForEachStartedComponent([](Component& c) { c.OnFrame(); });
    sequences_.ResumeDue();
    delayedCalls_.RunDue();
    ForEachStartedComponent([](Component& c) { c.OnLatePass(); });
    if (drawer_) {
        // The positions between physics steps are meant for drawing only. They are restored right
        // after it, or the next physics step would start from the drawn positions.
        motionSmoothing_.ShowBetweenSteps(Time::PhysicsStepFraction());
        drawer_(*sceneRoot_);
        motionSmoothing_.RestoreSteps();
    }
    FlushDestroyed();
}

double Engine::SecondsUntilFrameNeeded() {
    // Queued work, a quit request, open web requests and waiting input each need a frame at once.
    // Otherwise the services, sequences, delayed calls and components enter their next moment into
    // one plan.
    const bool workQueued = !firstFrameQueue_.empty() || !destroyQueue_.empty() ||
                            !componentDestroyQueue_.empty() || !pendingScene_.empty();
    const bool awaitingAnswers = web_ != nullptr && web_->InFlight() > 0;
    if (workQueued || quitRequested_ || awaitingAnswers || Input::AwaitsFrame()) {
        return 0;
    }
    WakePlan plan;
    // The members are tested directly, since the accessors would create a fallback service just by
    // being asked.
    if (advertising_ != nullptr) {
        advertising_->PlanWake(plan);
    }
    if (privacy_ != nullptr) {
        privacy_->PlanWake(plan);
    }
    sequences_.PlanWake(plan);
    delayedCalls_.PlanWake(plan);
    ForEachStartedComponent([&plan](const Component& c) { c.PlanWake(plan); });
    return plan.SecondsFromNow();
}

void Engine::PassIdleTime(double realSeconds) {
    Time::PassIdle(realSeconds);
}

void Engine::RunFirstFrameSteps() {
    // The queue is moved out, so a component queued by one of these steps waits for the next frame
    // and does not disturb the loop.
    auto queue = std::move(firstFrameQueue_);
    firstFrameQueue_.clear();
    for (const auto& handle : queue) {
        Component* component = handle.Get();
        // A component can be queued more than once if it is disabled and enabled again before its
        // first frame; the done mark lets the step run once.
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
    // Both scratch lists are members reused by each pass, so passes must not nest: an inner one
    // would replace the list the outer one is going through.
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
        // Children are pushed in reverse because the stack gives back the last one first. With
        // children A and B, B is pushed before A, so A and everything below it come before B.
        for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it) {
            if ((*it)->activeInHierarchy_) {
                walkScratch_.push_back(it->get());
            }
        }
    }
    for (Component* component : stepScratch_) {
        // Asked again because an earlier step of this pass may have switched the component or its
        // object off.
        if (component->IsActiveAndEnabled()) {
            step(*component);
        }
    }
}

void Engine::FlushDestroyed() {
    const StepScope flush(*this);
    // Destruction steps can queue more work, so this repeats until both queues are empty. Each
    // batch is moved out first, which keeps additions from disturbing the loop over it.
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
            // The handle is empty when the object has already gone along with a destroyed
            // ancestor.
            if (GameObject* object = handle.Get()) {
                DestroyNow(object);
            }
        }
    }
}

void Engine::DestroyNow(GameObject* object) {
    Handle<GameObject> alive(object);
    // Also set for objects that never went through the queue, so a Destroy call from their own
    // disable or destruction steps is ignored.
    object->destroyPending_ = true;
    if (object->activeInHierarchy_) {
        // Disable steps of the whole subtree run before the first destruction step.
        object->PropagateDeactivation();
    }
    std::vector<Handle<GameObject>> subtree;
    if (alive) {
        object->CollectSubtree(subtree);
    }
    // A destruction step may add components or objects, or move an object out
    // of the subtree, which then lives on where it went: walk handles.
    for (const auto& handle : subtree) {
        GameObject* member = handle.Get();
        if (member == nullptr || (member != object && !object->IsAncestorOf(*member))) {
            continue;
        }
        for (const auto& componentHandle : member->ComponentHandles()) {
            Component* component = componentHandle.Get();
            if (component != nullptr && component->created_) {
                // Cleared before the call, so the destruction step cannot run twice.
                component->created_ = false;
                component->OnDestroy();
            }
        }
    }
    if (GameObject* gone = alive.Get()) {
        assert(gone->parent_ != nullptr && "only objects in the scene are destroyed");
        gone->parent_->ReleaseChild(gone);  // the released owner deletes it here
    }
}

void Engine::DestroyComponentNow(Component* component) {
    Handle<Component> alive(component);
    GameObject* owner = component->owner_;
    if (component->created_ && component->enabled_ && owner->activeInHierarchy_) {
        // The object itself stays active, so the sequences are stopped here, before the disable
        // step, in the same order as at a deactivation.
        component->StopAllSequences();
        component->OnDisable();
    }
    if (alive && component->created_) {
        component->created_ = false;
        component->OnDestroy();
    }
    if (alive) {
        // Removing the owning entry deletes the component. The handle was checked first, as a step
        // above may already have removed it.
        std::erase_if(owner->components_,
                      [component](const auto& owned) { return owned.get() == component; });
    }
}

void Engine::ApplySceneLoad() {
    if (pendingScene_.empty()) {
        return;
    }
    // The request is taken out before loading, so a LoadScene call from a creation step of the new
    // scene is kept for the end of the next frame.
    const std::string name = std::exchange(pendingScene_, {});
    if (!LoadSceneNow(name)) {
        Log::Error("Scene " + name + " could not be loaded");
    }
}

SettingsStore& Engine::settings() {
    // The raw pointer names the store in use, and the fallback is owned separately. The other
    // service accessors below follow the same pattern.
    if (settings_ == nullptr) {
        fallbackSettings_ = std::make_unique<MemorySettingsStore>();
        settings_ = fallbackSettings_.get();
    }
    return *settings_;
}

WebRequests& Engine::web() {
    if (web_ == nullptr) {
        fallbackWeb_ = std::make_unique<TableWebRequests>();
        web_ = fallbackWeb_.get();
    }
    return *web_;
}

ExternalApps& Engine::externalApps() {
    if (externalApps_ == nullptr) {
        fallbackExternalApps_ = std::make_unique<RecordingExternalApps>();
        externalApps_ = fallbackExternalApps_.get();
    }
    return *externalApps_;
}

void Engine::RequestClose() {
    // A close handler takes over the decision entirely; the quit is requested only when there is
    // none.
    if (closeHandler_) {
        closeHandler_();
    } else {
        RequestQuit();
    }
}

Activity& Engine::activity() {
    if (activity_ == nullptr) {
        fallbackActivity_ = std::make_unique<DesktopActivity>();
        activity_ = fallbackActivity_.get();
    }
    return *activity_;
}

StoreReview& Engine::storeReview() {
    if (storeReview_ == nullptr) {
        fallbackStoreReview_ = std::make_unique<DesktopStoreReview>();
        storeReview_ = fallbackStoreReview_.get();
    }
    return *storeReview_;
}

void Engine::PollServices() {
    if (web_ != nullptr) {
        web_->Poll();
    }
    if (advertising_ != nullptr) {
        advertising_->Poll();
    }
    // The simulated networks poll once even when they serve the banners only.
    if (fallbackAds_ != nullptr && advertising_ != fallbackAds_.get()) {
        fallbackAds_->Poll();
    }
    if (privacy_ != nullptr) {
        privacy_->Poll();
    }
}

// One object serves both as advertising and as banner fallback, so the two roles share their
// state.
SimulatedAds& Engine::FallbackAds() {
    if (fallbackAds_ == nullptr) {
        fallbackAds_ = std::make_unique<SimulatedAds>();
    }
    return *fallbackAds_;
}

Advertising& Engine::advertising() {
    if (advertising_ == nullptr) {
        advertising_ = &FallbackAds();
    }
    return *advertising_;
}

VessaBanners& Engine::vessaBanners() {
    if (vessaBanners_ == nullptr) {
        vessaBanners_ = &FallbackAds();
    }
    return *vessaBanners_;
}

Privacy& Engine::privacy() {
    if (privacy_ == nullptr) {
        fallbackPrivacy_ = std::make_unique<LocaleRegion>();
        privacy_ = fallbackPrivacy_.get();
    }
    return *privacy_;
}

Localization& Engine::localization() {
    if (localization_ == nullptr) {
        // Localization receives a way to ask for the settings instead of a fixed store, so each
        // call reaches the store in use at that time.
        localization_ = std::make_unique<Localization>(
            resources_, [this]() -> SettingsStore& { return settings(); });
    }
    return *localization_;
}

void Engine::SetAudio(AudioDevice* audio) {
    const AudioDevice& previous = this->audio();
    // Volume and mute are copied before the switch and carried over to the new device. With a null
    // argument audio() makes a new silent device, which may free the very one that previous refers
    // to, so previous must not be read after that.
    const float volume = previous.volume();
    const bool muted = previous.muted();
    audio_ = audio;
    this->audio().SetVolume(volume);
    this->audio().SetMuted(muted);
}

AudioDevice& Engine::audio() {
    if (audio_ == nullptr) {
        fallbackAudio_ = std::make_unique<SilentAudioDevice>();
        audio_ = fallbackAudio_.get();
    }
    return *audio_;
}

}  // namespace engine
