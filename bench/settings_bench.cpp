#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/support/TempSqliteStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

using benchsupport::TempSqliteStore;

void BM_DurableWrite(benchmark::State& state) {
    TempSqliteStore temp;
    if (temp.Store() == nullptr) {
        state.SkipWithError("no settings store");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        temp.Store()->SetInt("_sessionTime", ++value);
    }
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMillisecond);

void BM_ReadKey(benchmark::State& state) {
    TempSqliteStore temp;
    if (temp.Store() == nullptr) {
        state.SkipWithError("no settings store");
        return;
    }
    // A store of realistic size: the keys of a played install and three records.
    for (int i = 0; i < 40; ++i) {
        temp.Store()->SetInt("quadState Island " + std::to_string(i), i % 4);
    }
    for (const char* slot : {"_Player1", "_Player2", "_Player3"}) {
        temp.Store()->SetString(slot, std::string(4000, 'r'));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(temp.Store()->GetInt("quadState Island 17"));
    }
}
BENCHMARK(BM_ReadKey)->Unit(benchmark::kMicrosecond);

void BM_ReadRecord(benchmark::State& state) {
    TempSqliteStore temp;
    if (temp.Store() == nullptr) {
        state.SkipWithError("no settings store");
        return;
    }
    temp.Store()->SetString("_Player1", std::string(4000, 'r'));
    for (auto _ : state) {
        benchmark::DoNotOptimize(temp.Store()->GetString("_Player1"));
    }
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
