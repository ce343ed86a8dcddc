#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/TempSqliteStore.h"
#include "core/CoreComponents.h"
#include "core/ZintraInfo.h"
#include "platform/Engine.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

constexpr int kResultRecords = 300;

// An engine whose player-records store holds a played record of slot 1, saved
// once, over the given settings store.
class PlayedRecord {
public:
    explicit PlayedRecord(engine::SettingsStore& settings) : engine_(engine::Engine::Config{}) {
        zintra::RegisterCoreComponents();
        engine_.SetSettings(&settings);
        info_ = engine_.CreateObject("ZintraInfo")->AddComponent<zintra::ZintraInfo>();
        for (int i = 0; i < kResultRecords; ++i) {
            info_->activeChallenge =
                "Island " + std::to_string(i / 20) + " - Chapter " + std::to_string(i % 20 + 1);
            info_->AddChallengeData();
            info_->SetChallengeScore(1000 + i);
            info_->SetChallengeStars(i % 4);
            info_->SetSuccess(i % 101);
            info_->SetHighScore(i % 2 == 0);
        }
        info_->SavePlayerData();
    }

    zintra::ZintraInfo& info() { return *info_; }

private:
    engine::Engine engine_;
    zintra::ZintraInfo* info_;
};

using benchsupport::TempSqliteStore;

void LoadLoop(benchmark::State& state, engine::SettingsStore& settings) {
    PlayedRecord record(settings);
    for (auto _ : state) {
        record.info().LoadPlayerData("_Player1");
        benchmark::DoNotOptimize(record.info().challenges.data());
    }
    state.counters["bytes"] = static_cast<double>(settings.GetString("_Player1").size());
}

void SaveLoop(benchmark::State& state, engine::SettingsStore& settings) {
    PlayedRecord record(settings);
    for (auto _ : state) {
        record.info().SavePlayerData();
    }
}

void BM_LoadRecordMemory(benchmark::State& state) {
    engine::MemorySettingsStore settings;
    LoadLoop(state, settings);
}
BENCHMARK(BM_LoadRecordMemory)->Unit(benchmark::kMicrosecond);

void BM_SaveRecordMemory(benchmark::State& state) {
    engine::MemorySettingsStore settings;
    SaveLoop(state, settings);
}
BENCHMARK(BM_SaveRecordMemory)->Unit(benchmark::kMicrosecond);

void BM_LoadRecordSqlite(benchmark::State& state) {
    TempSqliteStore temp;
    if (temp.Store() == nullptr) {
        state.SkipWithError("no settings store");
        return;
    }
    LoadLoop(state, *temp.Store());
}
BENCHMARK(BM_LoadRecordSqlite)->Unit(benchmark::kMicrosecond);

// Includes the durable commit of the write.
void BM_SaveRecordSqlite(benchmark::State& state) {
    TempSqliteStore temp;
    if (temp.Store() == nullptr) {
        state.SkipWithError("no settings store");
        return;
    }
    SaveLoop(state, *temp.Store());
}
BENCHMARK(BM_SaveRecordSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
