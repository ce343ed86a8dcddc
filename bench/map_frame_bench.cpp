// Frames of the island map under a dragging finger, drawn by the SDL backend's
// software renderer at the default window size: the real "Menu" scene from the
// built assets, settled, moved from the middle of the adults map up and down
// by a drag each frame. A frame is the engine's frame (input, the scroll view,
// the nodes) and its drawing, presented. Draws into a real window when a
// display is there (run under Xvfb), else into an offscreen surface.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameSetup.h"
#include "bench/support/PicturedCommands.h"
#include "bench/support/SilentLog.h"
#include "bench/support/SoftwareTarget.h"
#include "challenge/HandleMaps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/sdl/RunWindowed.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiDriver.h"

namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kAdultsSections = 7;
constexpr const char* kScrollView = "Canvas/Panel Main/Scroll View";
constexpr const char* kViewport = "Canvas/Panel Main/Scroll View/Viewport";
// The finger goes this far each way from the viewport's middle, in canvas
// units, at this much a frame: a brisk drag of 1800 units a second.
constexpr float kDragReach = 800;
constexpr float kDragStep = 30;
// Frames of the drag before the measure, past the event system's drag threshold.
constexpr int kDragStartFrames = 10;
// Long enough for the opening of the menu and the map's layout.
constexpr double kSettleSeconds = 3;
// A settled map sleeps up to the play time's next store, seconds away.
constexpr double kIdleAtLeast = 1;

// The y on a back-and-forth path between -reach and reach, one step a frame.
float DragOffset(long long frame) {
    const float period = 4 * kDragReach;
    const float phase = std::fmod(static_cast<float>(frame) * kDragStep, period);
    return (phase < 2 * kDragReach ? phase : period - phase) - kDragReach;
}

bool Overlaps(const engine::GameObject& a, const engine::GameObject& b) {
    const auto boxA = engine::PlacementOf(a).CanvasCorners();
    const auto boxB = engine::PlacementOf(b).CanvasCorners();
    // Bottom-left and top-right corners of unturned rectangles.
    return boxA[0].x < boxB[2].x && boxB[0].x < boxA[2].x && boxA[0].y < boxB[2].y &&
           boxB[0].y < boxA[2].y;
}

// The game on its menu over an in-memory store, with its log silenced.
class MenuMap {
public:
    MenuMap()
        : engine_(engine::Engine::Config{{ZINTRA_BUILT_ASSETS}}),
          driver_(engine_, [this] { engine_.RunFrame(kFrameSeconds); }) {
        zintra::RegisterAllComponents();
        engine_.SetSettings(&store_);
        store_.SetString("_Tutorial", "OK");  // past the first run
        loaded_ = engine_.LoadSceneNow("Menu");
    }
    MenuMap(const MenuMap&) = delete;
    MenuMap& operator=(const MenuMap&) = delete;

    // Lets the menu open and the map lay itself out. Empty when it did, else why not.
    std::string Settle() {
        if (!loaded_) {
            return "the Menu scene did not load";
        }
        RunSeconds(kSettleSeconds);
        const zintra::HandleMaps* maps = zintra::HandleMaps::Instance();
        scroll_ = Find<engine::ScrollView>(kScrollView);
        viewport_ = engine_.Find(kViewport);
        if (maps == nullptr || scroll_ == nullptr || viewport_ == nullptr ||
            !scroll_->content.IsSet()) {
            return "no map in the menu";
        }
        if (maps->activeLevels != kAdultsSections) {
            return "the map laid out " + std::to_string(maps->activeLevels) +
                   " sections, not the adults map's " + std::to_string(kAdultsSections);
        }
        idleSeconds_ = engine_.SecondsUntilFrameNeeded();
        if (idleSeconds_ < kIdleAtLeast) {
            return "the settled map wants a frame in " + std::to_string(idleSeconds_) + " s";
        }
        return {};
    }

    // Puts the finger down in the middle of the map and starts dragging.
    void StartDrag() {
        scroll_->SetNormalizedPosition({0, 0.5f});
        RunSeconds(0.5);
        viewportCorners_ = engine::PlacementOf(*viewport_).CanvasCorners();
        driver_.Press(FingerAt(0));
        engine_.RunFrame(kFrameSeconds);
        frame_ = 1;
        while (frame_ < kDragStartFrames) {
            DragFrame();
        }
    }

    // One frame with the finger a step further; returns whether the map moved.
    bool DragFrame() {
        const float before = Content().rect().position.y;
        driver_.MoveTo(FingerAt(frame_++));
        engine_.RunFrame(kFrameSeconds);
        return Content().rect().position.y != before;
    }

    void EndDrag() { driver_.Release(FingerAt(frame_)); }

    // Adults sections that the viewport shows part of.
    int VisibleSections() const {
        int visible = 0;
        for (const auto& section : zintra::HandleMaps::Instance()->mapsForAdults) {
            const engine::GameObject* object = section.Get();
            visible +=
                object != nullptr && object->activeInHierarchy() && Overlaps(*object, *viewport_)
                    ? 1
                    : 0;
        }
        return visible;
    }

    double idleSeconds() const { return idleSeconds_; }
    const engine::GameObject& root() { return engine_.SceneRoot(); }

private:
    template <class T>
    T* Find(std::string_view path) const {
        engine::GameObject* object = engine_.Find(path);
        return object == nullptr ? nullptr : object->GetComponent<T>();
    }
    const engine::GameObject& Content() const { return *scroll_->content.Get(); }
    engine::Vec2 FingerAt(long long frame) const {
        const engine::Vec2 middle{(viewportCorners_[0].x + viewportCorners_[2].x) / 2,
                                  (viewportCorners_[0].y + viewportCorners_[2].y) / 2};
        return {middle.x, middle.y + DragOffset(frame)};
    }
    void RunSeconds(double seconds) {
        for (long i = 0; i < std::lround(seconds / kFrameSeconds); ++i) {
            engine_.RunFrame(kFrameSeconds);
        }
    }

    benchsupport::SilentLog silentLog_;
    engine::MemorySettingsStore store_;
    engine::Engine engine_;
    engine::UiDriver driver_;
    bool loaded_ = false;
    engine::ScrollView* scroll_ = nullptr;
    const engine::GameObject* viewport_ = nullptr;
    std::array<engine::Vec2, 4> viewportCorners_{};
    long long frame_ = 0;
    double idleSeconds_ = 0;
};

void BM_MapFrameDragged(benchmark::State& state) {
    MenuMap map;
    if (const std::string error = map.Settle(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    benchsupport::SoftwareTarget target(kWindowWidth, kWindowHeight,
                                        engine::sdl::DisplayAvailable());
    if (target.renderer() == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    state.SetLabel(target.label());
    engine::sdl::SceneRenderer scene(target.renderer());
    map.StartDrag();
    // The pictures are made on their first draw, which the measure leaves out.
    scene.Execute(scene.Collect(map.root(), target.view()));

    long long stillFrames = 0, unpicturedFrames = 0, visibleSections = 0, frames = 0;
    for (auto _ : state) {
        stillFrames += map.DragFrame() ? 0 : 1;
        const engine::sdl::DrawList list = scene.Collect(map.root(), target.view());
        unpicturedFrames += benchsupport::PicturedCommands(list) == 0 ? 1 : 0;
        scene.Execute(list);
        SDL_RenderPresent(target.renderer());
        visibleSections += map.VisibleSections();
        ++frames;
    }
    map.EndDrag();
    state.counters["sections_shown"] =
        static_cast<double>(visibleSections) / static_cast<double>(frames);
    state.counters["idle_s"] = map.idleSeconds();
    if (stillFrames > 0) {
        state.SkipWithError("the map stood still in a dragged frame");
    } else if (unpicturedFrames > 0) {
        state.SkipWithError("a frame drew no picture");
    } else if (visibleSections < frames) {
        state.SkipWithError("a frame showed no island");
    }
}
BENCHMARK(BM_MapFrameDragged)->Unit(benchmark::kMillisecond);

}  // namespace
