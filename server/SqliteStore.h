#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "server/Store.h"

struct sqlite3;

namespace stats {

// Counters and values in one SQLite file. The journal is a write-ahead log
// synced on every commit, so an acknowledged counter survives a power loss.
class SqliteStore : public Store {
public:
    // Opens or creates the file and its tables; throws StoreError.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void AddAll(const std::vector<Increment>& increments) override;
    void SetValue(const Entry& entry) override;
    std::vector<Entry> Values() override;
    std::vector<Entry> List() override;

private:
    void Execute(const char* sql);
    [[noreturn]] void Fail(const char* what);
    std::vector<Entry> Select(const char* sql);

    std::mutex mutex_;
    sqlite3* database_ = nullptr;
};

}  // namespace stats
