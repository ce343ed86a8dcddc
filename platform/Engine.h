#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DelayedCalls.h"
#include "platform/GameObject.h"
#include "platform/MotionSmoothing.h"
#include "platform/Resources.h"
#include "platform/SequenceRunner.h"
#include "platform/services/DebugConsole.h"

namespace engine {

class SettingsStore;
class AudioDevice;
class WebRequests;
class ExternalApps;
class Advertising;
class VessaBanners;
class Privacy;
class SimulatedAds;
class LocaleRegion;
class Localization;
class Activity;
class DesktopActivity;
class StoreReview;
class DesktopStoreReview;

// The running engine: the scene tree, the frame pipeline, scene loading and the
// services logic reaches. One engine is current at a time; logic reaches it as
// Engine::Current().
class Engine {
public:
    struct Config {
        std::vector<std::filesystem::path> assetRoots;
    };

    explicit Engine(Config config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Scene tree. Root objects are children of a hidden, always active root.
    GameObject& SceneRoot() { return *sceneRoot_; }
    // Null, with an error line, when the parent is not in the scene.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // An object by path from the scene root, seeing active objects only.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    // Destruction is deferred to the end of the frame. Objects outside the
    // scene (template prototypes among them) are refused with an error line.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Keeps a root object (or the root of the given object) across scene loads.
    void KeepAlive(GameObject* object);
    // Keeps a root object across scene loads and above every other root, so
    // that it draws over the scene and takes taps first: for overlays that the
    // engine's services own.
    void KeepOnTop(GameObject* root);

    // Instantiates a template under the parent (the scene root when null),
    // named NAME(Clone), and runs its steps when it lands active.
    GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);

    // Loads a scene at the end of this frame: everything not kept alive is
    // destroyed and the scene is built from assets/scenes/NAME.json.
    void LoadScene(std::string name);
    // The same, at once; for start-up and tests. Refused with an error line
    // while a step scope is held (see StepScope), since it frees the objects
    // that the running steps walk.
    [[nodiscard]] bool LoadSceneNow(const std::string& name);
    const std::string& LoadedSceneName() const { return loadedScene_; }

    // One frame of the pipeline: input, finished web requests, first-frame steps, physics steps,
    // per-frame ticks, due sequences and delayed calls, late pass, drawing,
    // deferred destruction, scene load. Refused with an error line from
    // inside a step.
    void RunFrame(double realDeltaSeconds);
    void SetDrawer(std::function<void(const GameObject&)> drawer) { drawer_ = std::move(drawer); }

    // Between frames: real seconds until the engine next needs a frame, 0 for
    // the next one, WakePlan::kNever when only input can change anything.
    double SecondsUntilFrameNeeded();
    // Real time spent waiting between frames, before the next RunFrame: the
    // clocks stay true to the wall while no frames run.
    void PassIdleTime(double realSeconds);
    // Runs right after the frame's touches are known, before any step: the UI
    // event system turns touches into presses and clicks there.
    void SetInputPass(std::function<void()> pass) { inputPass_ = std::move(pass); }

    void RequestQuit() { quitRequested_ = true; }
    // The window was closed (its close button, the system's close key): the
    // game's own way out when it set one, a plain quit request otherwise.
    void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
    void RequestClose();
    bool QuitRequested() const { return quitRequested_; }

    Resources& resources() { return resources_; }
    SequenceRunner& sequences() { return sequences_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    MotionSmoothing& motionSmoothing() { return motionSmoothing_; }

    SettingsStore& settings();
    void SetSettings(SettingsStore* settings) { settings_ = settings; }
    AudioDevice& audio();
    // The volume and mute carry over to the device set.
    void SetAudio(AudioDevice* audio);
    // Without a backend set, every request fails as if offline.
    WebRequests& web();
    void SetWeb(WebRequests* web) { web_ = web; }
    // Without a backend set, links are recorded and logged, never opened.
    ExternalApps& externalApps();
    void SetExternalApps(ExternalApps* apps) { externalApps_ = apps; }
    // The app's activity; a desktop one (finish = quit) unless set.
    Activity& activity();
    void SetActivity(Activity* activity) { activity_ = activity; }
    // The store's rating prompt; a desktop stand-in that allows requests unless set.
    StoreReview& storeReview();
    void SetStoreReview(StoreReview* review) { storeReview_ = review; }
    DebugConsole& debugConsole() { return debugConsole_; }
    // Without backends set, two simulated networks serve both, and the region
    // comes from the locale. The engine polls them once a frame, before the
    // first-frame steps.
    Advertising& advertising();
    void SetAdvertising(Advertising* advertising) { advertising_ = advertising; }
    VessaBanners& vessaBanners();
    void SetVessaBanners(VessaBanners* banners) { vessaBanners_ = banners; }
    Privacy& privacy();
    void SetPrivacy(Privacy* privacy) { privacy_ = privacy; }
    // Translations from the asset roots; the language is kept in settings().
    Localization& localization();

    // For the scene builder and GameObject: components waiting for their
    // first-frame step.
    void QueueFirstFrame(Component& component);

    // Held while component steps may run: frames, loads, flushes of destroyed
    // objects, activation and deactivation. Meanwhile nothing may free the
    // objects those steps walk.
    class StepScope {
    public:
        explicit StepScope(Engine& engine) : depth_(engine.stepDepth_) { ++depth_; }
        ~StepScope() { --depth_; }
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

    private:
        int& depth_;
    };

private:
    bool RefuseWhileStepsRun(const std::string& what) const;
    void RunFrameSteps(double realDeltaSeconds);
    void RunFirstFrameSteps();
    template <class Step>
    void ForEachStartedComponent(Step step);
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void ApplySceneLoad();
    void UnloadScene();
    void RaiseTopRoots();
    SimulatedAds& FallbackAds();
    void PollServices();

    static inline Engine* current_ = nullptr;

    Resources resources_;
    SequenceRunner sequences_;
    DelayedCalls delayedCalls_;
    MotionSmoothing motionSmoothing_;
    std::unique_ptr<GameObject> sceneRoot_;
    std::vector<Handle<Component>> firstFrameQueue_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<Component*> stepScratch_;
    std::vector<const GameObject*> walkScratch_;
    std::string loadedScene_;
    std::string pendingScene_;
    std::function<void(const GameObject&)> drawer_;
    std::function<void()> inputPass_;
    SettingsStore* settings_ = nullptr;
    AudioDevice* audio_ = nullptr;
    WebRequests* web_ = nullptr;
    ExternalApps* externalApps_ = nullptr;
    DebugConsole debugConsole_;
    std::unique_ptr<SettingsStore> fallbackSettings_;
    std::unique_ptr<AudioDevice> fallbackAudio_;
    std::unique_ptr<WebRequests> fallbackWeb_;
    std::unique_ptr<ExternalApps> fallbackExternalApps_;
    Activity* activity_ = nullptr;
    std::function<void()> closeHandler_;
    std::unique_ptr<DesktopActivity> fallbackActivity_;
    StoreReview* storeReview_ = nullptr;
    std::unique_ptr<DesktopStoreReview> fallbackStoreReview_;
    Advertising* advertising_ = nullptr;
    VessaBanners* vessaBanners_ = nullptr;
    Privacy* privacy_ = nullptr;
    std::unique_ptr<SimulatedAds> fallbackAds_;
    std::unique_ptr<LocaleRegion> fallbackPrivacy_;
    std::unique_ptr<Localization> localization_;
    std::vector<Handle<GameObject>> topRoots_;
    bool quitRequested_ = false;
    // Step scopes on the stack.
    int stepDepth_ = 0;
};

}  // namespace engine
