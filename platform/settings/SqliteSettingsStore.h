#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Settings in one SQLite file. Every set and delete is its own transaction,
// committed and synced to disk before the call returns, so a process killed at
// any moment loses no write that returned and leaves a readable file. Several
// processes may use the file in turn; a writer waits for another's lock.
// One store object is used from one thread.
class SqliteSettingsStore final : public SettingsStore {
public:
    // Opens the store at `file`, creating the file and its directory when
    // missing. A file that is not a readable settings store is moved aside
    // (with its -wal and -shm companions) and a fresh store started, with one
    // error line naming both paths. Returns null and sets `failure` when no
    // store can be opened at `file`.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& file,
                                                     std::string& failure);

    int GetInt(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    std::vector<SettingEntry> List() const override;

    // The entry under `key`, or none when it is absent.
    std::optional<SettingEntry> Find(std::string_view key) const;
    // True once a read or write of this store has failed; each failure is logged.
    bool HadError() const { return hadError_; }

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    SqliteSettingsStore(std::filesystem::path file, Database database);
    bool Prepare(std::string& failure);
    // Positions the select statement on the row of `key`; false when absent.
    bool SeekValue(std::string_view key) const;
    void RunWrite(sqlite3_stmt* statement, std::string_view key, std::string_view action);
    void ReportFailure(std::string_view action, std::string_view key) const;

    std::filesystem::path file_;
    Database database_;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement list_;
    mutable bool hadError_ = false;
};

// The settings store at `file`; when no store can be opened there, an in-memory
// store, so that the game still runs (said so in one error line).
std::unique_ptr<SettingsStore> OpenSettingsStore(const std::filesystem::path& file);

}  // namespace engine
