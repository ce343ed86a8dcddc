// One engine frame with ten web requests held open by a local server, against
// an idle frame of the same engine: what polling transfers in flight costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/web/CurlWebRequests.h"
#include "tests/support/FakeWebServer.h"

namespace {

constexpr std::size_t kHeldRequests = 10;
constexpr double kFrameSeconds = 1.0 / 60.0;
// Beyond any run of the benchmark, so that no request ends while it measures.
constexpr double kTimeLimitSeconds = 3600;

// An engine whose requests all go to a server that reads them and never answers.
class HeldRequests {
public:
    explicit HeldRequests(std::size_t count)
        : server_({{"/hold", testsupport::FakeWebServer::Silent()}}),
          web_(kTimeLimitSeconds),
          engine_(engine::Engine::Config{}) {
        engine_.SetWeb(&web_);
        for (std::size_t i = 0; i < count; ++i) {
            responses_.push_back(
                web_.Post(server_.Url("/hold"), engine::WebForm().Add("action", "get")));
        }
        // Until every request has reached the server; the deadline only stops
        // a run in which the server cannot be reached.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server_.Received().size() < count && std::chrono::steady_clock::now() < giveUp) {
            web_.WaitForActivity(kFrameSeconds);
            engine_.RunFrame(kFrameSeconds);
        }
    }

    engine::Engine& engine() { return engine_; }
    // The server holds every request and none of them has ended.
    bool AllHeld() const {
        for (const auto& response : responses_) {
            if (response->done) {
                return false;
            }
        }
        return server_.Received().size() == responses_.size() &&
               web_.InFlight() == responses_.size();
    }

private:
    testsupport::FakeWebServer server_;
    engine::CurlWebRequests web_;
    engine::Engine engine_;
    std::vector<std::shared_ptr<const engine::WebResponse>> responses_;
};

void MeasureFrames(benchmark::State& state, std::size_t requests) {
    HeldRequests held(requests);
    if (!held.AllHeld()) {
        state.SkipWithError("the server did not receive and hold every request");
        return;
    }
    for (auto _ : state) {
        held.engine().RunFrame(kFrameSeconds);
    }
    if (!held.AllHeld()) {
        state.SkipWithError("a request ended while the frames were measured");
    }
}

void BM_IdleFrame(benchmark::State& state) {
    MeasureFrames(state, 0);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTenRequestsInFlight(benchmark::State& state) {
    MeasureFrames(state, kHeldRequests);
}
BENCHMARK(BM_FrameWithTenRequestsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
