// One frame of a scene of 1,000 objects, each with a picture-less image and a
// component that turns it every frame: the engine's logic alone, and with the
// draw list that the window builds and compares with the frame shown.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/SoftwareTarget.h"
#include "platform/Engine.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kColumns = 40;
constexpr double kFrameSeconds = 1.0 / 60.0;

// A component that does a little work every frame, as game logic would.
class Spinner : public engine::Component {
protected:
    void OnFrame() override { gameObject().rect().rotation += 1.0f; }
};

// The objects in a grid over the canvas, all on screen.
class SpinningScene {
public:
    SpinningScene() : engine_(engine::Engine::Config{}) {
        engine::GameObject* root = engine_.CreateObject("Root");
        for (int i = 0; i < kObjects; ++i) {
            engine::GameObject* object = engine_.CreateObject("Object " + std::to_string(i), root);
            const int column = i % kColumns;
            const int row = i / kColumns;
            object->rect().position = {-700.0f + 35.0f * static_cast<float>(column),
                                       -1200.0f + 96.0f * static_cast<float>(row), 0};
            object->rect().size = {30, 30};
            object->AddComponent<engine::Image>();
            object->AddComponent<Spinner>();
        }
        first_ = root->GetChild(0);
        engine_.RunFrame(kFrameSeconds);
    }

    engine::Engine& engine() { return engine_; }
    // Every object turns by one degree a frame.
    float FramesTicked() const { return first_->rect().rotation; }

private:
    engine::Engine engine_;
    engine::GameObject* first_;
};

// The scene's first frame ran before the measured ones.
bool TickedOncePerFrame(const SpinningScene& scene, long long measuredFrames) {
    return scene.FramesTicked() == static_cast<float>(measuredFrames + 1);
}

void BM_LogicOfThousandTickingObjects(benchmark::State& state) {
    SpinningScene scene;
    long long frames = 0;
    for (auto _ : state) {
        scene.engine().RunFrame(kFrameSeconds);
        ++frames;
    }
    if (!TickedOncePerFrame(scene, frames)) {
        state.SkipWithError("the objects did not tick once a frame");
    }
}
BENCHMARK(BM_LogicOfThousandTickingObjects)->Unit(benchmark::kMicrosecond);

// The draw list only: no pixels are drawn, so no display is needed.
void BM_FrameOfThousandTickingObjects(benchmark::State& state) {
    SpinningScene scene;
    benchsupport::SoftwareTarget target(540, 960, false);
    if (target.renderer() == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::sdl::SceneRenderer renderer(target.renderer());
    engine::sdl::DrawList shown;
    long long changedLists = 0;
    bool everyObjectListed = true;
    scene.engine().SetDrawer([&](const engine::GameObject& root) {
        engine::sdl::DrawList list = renderer.Collect(root, target.view());
        everyObjectListed = everyObjectListed && list.commands.size() == kObjects;
        changedLists += list != shown;
        shown = std::move(list);
    });
    long long frames = 0;
    for (auto _ : state) {
        scene.engine().RunFrame(kFrameSeconds);
        ++frames;
    }
    scene.engine().SetDrawer({});
    if (!TickedOncePerFrame(scene, frames)) {
        state.SkipWithError("the objects did not tick once a frame");
    } else if (!everyObjectListed) {
        state.SkipWithError("a draw list left out objects");
    } else if (changedLists != frames) {
        state.SkipWithError("a frame's draw list was not built anew");
    }
}
BENCHMARK(BM_FrameOfThousandTickingObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
