#pragma once

#include <mutex>
#include <string>

#include "server/Store.h"

struct pg_conn;

namespace stats {

// Counters and values in a PostgreSQL database that several server processes
// may share: increments are upserts that add to the stored count, so
// concurrent writers never lose one.
class PostgresStore : public Store {
public:
    // Connects and creates the tables on first use; throws StoreError.
    explicit PostgresStore(const std::string& url);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

    void AddAll(const std::vector<Increment>& increments) override;
    void SetValue(const Entry& entry) override;
    std::vector<Entry> Values() override;
    std::vector<Entry> List() override;

private:
    void Reconnect();
    void Run(const std::string& sql, const std::vector<std::string>& parameters = {});
    std::vector<Entry> Select(const char* sql);
    void AddChunk(const std::vector<Increment>& increments, std::size_t begin, std::size_t end);

    std::mutex mutex_;
    pg_conn* connection_ = nullptr;
};

}  // namespace stats
