/*
 * Times one integer write, one integer read and one 4000-byte string read against a SQLite
 * settings store in a temporary directory. Each benchmark builds its own store, and the two read
 * benchmarks fill theirs before the timed loop. The results are checked after the loop, so a store
 * that fails or returns wrong data ends as an error instead of a plain figure.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/TempSqliteStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

using benchsupport::TempSqliteStore;

constexpr const char* kKey = "quadState Island 17";
// Must agree with the fill loop in BM_ReadKey, which stores i % 4 under number i: key 17 holds 1.
constexpr int kKeyValue = 17 % 4;
constexpr std::size_t kRecordBytes = 4000;

// The wall time a caller waits for a write to be committed and synced; the
// sync is spent waiting for the disk, not on the CPU.
void BM_DurableWrite(benchmark::State& state) {
    TempSqliteStore temp;
    if (temp.Store() == nullptr) {
        state.SkipWithError("no settings store");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        // The value grows by one with each iteration, so no write repeats the one before it, and
        // value ends as what the file must hold.
        temp.Store()->SetInt("_sessionTime", ++value);
    }
    const auto reader = temp.OpenAgain();
    if (temp.Store()->HadError() || reader == nullptr || reader->GetInt("_sessionTime") != value) {
        state.SkipWithError("the last write is not in the file");
    }
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        temp.Store()->SetString(slot, std::string(kRecordBytes, 'r'));
    }
    bool readRight = true;
    for (auto _ : state) {
        const int value = temp.Store()->GetInt(kKey);
        // Once false it stays false, so a single wrong read among many still fails the run.
        readRight = readRight && value == kKeyValue;
    }
    if (!readRight || temp.Store()->HadError()) {
        state.SkipWithError("a read did not return the stored value");
    }
}
BENCHMARK(BM_ReadKey)->Unit(benchmark::kMicrosecond);

void BM_ReadRecord(benchmark::State& state) {
    TempSqliteStore temp;
    if (temp.Store() == nullptr) {
        state.SkipWithError("no settings store");
        return;
    }
    temp.Store()->SetString("_Player1", std::string(kRecordBytes, 'r'));
    bool readRight = true;
    for (auto _ : state) {
        const std::string record = temp.Store()->GetString("_Player1");
        readRight = readRight && record.size() == kRecordBytes;
    }
    if (!readRight || temp.Store()->HadError()) {
        state.SkipWithError("a read did not return the stored record");
    }
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
