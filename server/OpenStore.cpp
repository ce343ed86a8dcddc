/*
 * Picks the store from the choice: a non-empty URL means PostgreSQL, otherwise stats.db in the
 * data folder. Opening and describing share SqliteFile, so the log names the file actually used.
 */
#include "server/OpenStore.h"

#include <system_error>

#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace stats {
namespace {

std::filesystem::path SqliteFile(const StorageChoice& choice) {
    return choice.dataDir / "stats.db";
}

}  // namespace

std::unique_ptr<Store> OpenStore(const StorageChoice& choice) {
    if (!choice.databaseUrl.empty()) {
        return std::make_unique<PostgresStore>(choice.databaseUrl);
    }
    std::error_code error;
    // An existing folder is no error. The error_code form does not throw, so a failure can be
    // reported as a StoreError.
    std::filesystem::create_directories(choice.dataDir, error);
    if (error) {
        throw StoreError("cannot create " + choice.dataDir.string() + ": " + error.message());
    }
    return std::make_unique<SqliteStore>(SqliteFile(choice));
}

std::string DescribeStore(const StorageChoice& choice) {
    return choice.databaseUrl.empty() ? "SQLite " + SqliteFile(choice).string() : "PostgreSQL";
}

}  // namespace stats
