/*
 * Times loading and saving one player record of 300 challenge results, over a store in memory and
 * over an SQLite file, so that the difference shows what the file costs. Each benchmark makes its
 * store first and hands it to a shared loop, which fills and saves a record before timing starts.
 * The loops then check that the results came back whole, and the SQLite save also reads the file
 * through a second store.
 */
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
    // Keeps a pointer to the settings in the engine, so the store must outlive this object. The
    // callers declare it first.
    explicit PlayedRecord(engine::SettingsStore& settings) : engine_(engine::Engine::Config{}) {
        zintra::RegisterCoreComponents();
        engine_.SetSettings(&settings);
        info_ = engine_.CreateObject("ZintraInfo")->AddComponent<zintra::ZintraInfo>();
        for (int i = 0; i < kResultRecords; ++i) {
            // Every name is different, from "Island 0 - Chapter 1" to "Island 14 - Chapter 20" for
            // i = 299, so the record ends up with 300 entries. The name is set first because the
            // calls below take no challenge of their own.
            info_->activeChallenge =
                "Island " + std::to_string(i / 20) + " - Chapter " + std::to_string(i % 20 + 1);
            info_->AddChallengeData();
            info_->SetChallengeScore(1000 + i);
            info_->SetChallengeStars(i % 4);
            info_->SetSuccess(i % 101);
            info_->SetHighScore(i % 2 == 0);
        }
        // Gives LoadLoop something to read, as it never saves itself.
        info_->SavePlayerData();
    }

    zintra::ZintraInfo& info() { return *info_; }

private:
    engine::Engine engine_;
    // Belongs to the object created in engine_.
    zintra::ZintraInfo* info_;
};

using benchsupport::TempSqliteStore;

bool HoldsEveryResult(const zintra::ZintraInfo& info) {
    // Compares the count only, not the scores or stars. Equality also catches a load that adds to
    // the old results instead of replacing them.
    return info.challenges.size() == static_cast<std::size_t>(kResultRecords);
}

void LoadLoop(benchmark::State& state, engine::SettingsStore& settings) {
    PlayedRecord record(settings);
    bool loadedWhole = true;
    for (auto _ : state) {
        record.info().LoadPlayerData("_Player1");
        loadedWhole = loadedWhole && HoldsEveryResult(record.info());
    }
    // Size of the saved text, read after the loop so that it adds nothing to the time.
    state.counters["bytes"] = static_cast<double>(settings.GetString("_Player1").size());
    if (!loadedWhole) {
        state.SkipWithError("a load did not read every result");
    }
}

// The record's text as saved; empty when a save did not store the whole record.
std::string SaveLoop(benchmark::State& state, engine::SettingsStore& settings) {
    PlayedRecord record(settings);
    for (auto _ : state) {
        record.info().SavePlayerData();
    }
    // Reads the record back through the store, outside the timed loop, to prove that the last save
    // was complete.
    record.info().LoadPlayerData("_Player1");
    if (!HoldsEveryResult(record.info())) {
        state.SkipWithError("the saved record does not hold every result");
        return {};
    }
    return settings.GetString("_Player1");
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

// The wall time of a save, its durable commit included.
void BM_SaveRecordSqlite(benchmark::State& state) {
    TempSqliteStore temp;
    if (temp.Store() == nullptr) {
        state.SkipWithError("no settings store");
        return;
    }
    // An empty text means that SaveLoop has already reported an error, so the check below leaves
    // that message alone.
    const std::string saved = SaveLoop(state, *temp.Store());
    // A second connection sees only what was committed, so a match shows that the save reached the
    // database and not just the first store's memory.
    const auto reader = temp.OpenAgain();
    if (!saved.empty() &&
        (temp.Store()->HadError() || reader == nullptr || reader->GetString("_Player1") != saved)) {
        state.SkipWithError("the saved record is not in the file");
    }
}
// Waiting for the disk uses little processor time, so the run is paced and reported by the wall
// clock.
BENCHMARK(BM_SaveRecordSqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
