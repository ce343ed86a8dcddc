#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/settings/SqliteSettingsStore.h"

namespace benchsupport {

// A SQLite store in a fresh directory under /tmp, removed afterwards. /tmp
// must be a real disk for write figures to include the sync.
class TempSqliteStore {
public:
    TempSqliteStore() {
        std::string pattern = "/tmp/zintra-bench-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            directory_ = pattern;
            std::string failure;
            store_ = engine::SqliteSettingsStore::Open(directory_ / "settings.db", failure);
        }
    }
    ~TempSqliteStore() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    TempSqliteStore(const TempSqliteStore&) = delete;
    TempSqliteStore& operator=(const TempSqliteStore&) = delete;

    engine::SqliteSettingsStore* Store() { return store_.get(); }
    // A second store on the same file, which sees only what was committed.
    std::unique_ptr<engine::SqliteSettingsStore> OpenAgain() const {
        std::string failure;
        return engine::SqliteSettingsStore::Open(directory_ / "settings.db", failure);
    }

private:
    std::filesystem::path directory_;
    std::unique_ptr<engine::SqliteSettingsStore> store_;
};

}  // namespace benchsupport
