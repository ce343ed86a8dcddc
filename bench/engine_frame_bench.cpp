#include <benchmark/benchmark.h>

#include "platform/Engine.h"

namespace {

// A component that does a little work every frame, as game logic would.
class Spinner : public engine::Component {
protected:
    void OnFrame() override { gameObject().rect().rotation += 1.0f; }
};

// One frame of a scene of 1,000 objects, each ticking a component.
void BM_FrameOfThousandTickingObjects(benchmark::State& state) {
    engine::Engine engine({});
    engine::GameObject* root = engine.CreateObject("Root");
    for (int i = 0; i < 1000; ++i) {
        engine.CreateObject("Object " + std::to_string(i), root)->AddComponent<Spinner>();
    }
    engine.RunFrame(1.0 / 60.0);
    for (auto _ : state) {
        engine.RunFrame(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameOfThousandTickingObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
