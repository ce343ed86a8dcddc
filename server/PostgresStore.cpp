/*
 * Keeps counters and values in two PostgreSQL tables over a single connection. Public operations
 * take the mutex, let Reconnect restore a lost connection, and then send their statement through
 * Run or Select, which turn a database failure into a StoreError. Counter increments are added to
 * the stored count, while a set value replaces the old one. Large batches are split into several
 * statements inside one transaction, so they count completely or not at all.
 */
#include "server/PostgresStore.h"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>

namespace stats {
namespace {

// The lock serialises table creation between processes starting together:
// two concurrent CREATE TABLE IF NOT EXISTS can otherwise both try to create.
constexpr const char* kSchema =
    "BEGIN;"
    "SELECT pg_advisory_xact_lock(8765);"
    "CREATE TABLE IF NOT EXISTS counters(tbl TEXT NOT NULL, field TEXT NOT NULL,"
    " device TEXT NOT NULL, count BIGINT NOT NULL, PRIMARY KEY(tbl, field, device));"
    "CREATE TABLE IF NOT EXISTS vals(tbl TEXT NOT NULL, field TEXT NOT NULL,"
    " device TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(tbl, field, device));"
    "COMMIT";

constexpr const char* kSetValue =
    "INSERT INTO vals(tbl, field, device, value) VALUES($1, $2, $3, $4)"
    " ON CONFLICT(tbl, field, device) DO UPDATE SET value = EXCLUDED.value";

constexpr const char* kSelectValues = "SELECT tbl, field, device, value FROM vals";

// Both halves of a UNION need matching column types, hence the cast of count to text. A key
// present in both tables yields two rows.
constexpr const char* kSelectAll =
    "SELECT tbl, field, device, count::text FROM counters"
    " UNION ALL SELECT tbl, field, device, value FROM vals";

// Rows per INSERT statement: four parameters each, well under the protocol's
// limit of 65535 parameters.
constexpr std::size_t kRowsPerStatement = 1000;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Statements without rows end in COMMAND_OK, those returning rows in TUPLES_OK. A null result
// reads as a fatal error, so it counts as failed too.
bool Succeeded(const PGresult* result) {
    const auto status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

}  // namespace

PostgresStore::PostgresStore(const std::string& url) {
    connection_ = PQconnectdb(url.c_str());
    if (PQstatus(connection_) != CONNECTION_OK) {
        // The message belongs to the connection and must be copied before PQfinish frees it. The
        // destructor does not run when a constructor throws, so the connection is closed here.
        const std::string message = PQerrorMessage(connection_);
        PQfinish(connection_);
        connection_ = nullptr;
        throw StoreError("cannot connect to the database: " + message);
    }
    // "already exists" notices of the schema are expected; nothing else is
    // sent as a notice.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
    // PQexec stops at the first failing statement of the string and returns the last result, so
    // one check covers the whole schema.
    const Result schema(PQexec(connection_, kSchema), &PQclear);
    if (!Succeeded(schema.get())) {
        const std::string message = PQerrorMessage(connection_);
        PQfinish(connection_);
        connection_ = nullptr;
        throw StoreError("cannot create the tables: " + message);
    }
}

PostgresStore::~PostgresStore() {
    PQfinish(connection_);
}

void PostgresStore::AddAll(const std::vector<Increment>& increments) {
    // Without rows, AddChunk would build an INSERT with nothing after VALUES, which is a syntax
    // error.
    if (increments.empty()) {
        return;
    }
    // A libpq connection must not be used by two threads at once, so the lock is held across the
    // whole transaction.
    const std::lock_guard lock(mutex_);
    Reconnect();
    // One statement is a transaction of its own: one round trip fewer each way.
    if (increments.size() <= kRowsPerStatement) {
        AddChunk(increments, 0, increments.size());
        return;
    }
    // 2500 increments go out as rows 0 to 999, 1000 to 1999 and 2000 to 2499 in one transaction.
    // BEGIN stands outside the try because its failure leaves nothing to roll back.
    Run("BEGIN");
    try {
        for (std::size_t begin = 0; begin < increments.size(); begin += kRowsPerStatement) {
            AddChunk(increments, begin, std::min(increments.size(), begin + kRowsPerStatement));
        }
        Run("COMMIT");
    } catch (const StoreError&) {
        // Takes the connection out of the failed transaction, so that later calls can use it. Its
        // own result is ignored, and the caller gets the original error.
        PQclear(PQexec(connection_, "ROLLBACK"));
        throw;
    }
}

// Callers sort and merge the increments: one statement must not touch a row
// twice, and every writer locking rows in the same order cannot deadlock.
void PostgresStore::AddChunk(const std::vector<Increment>& increments, std::size_t begin,
                             std::size_t end) {
    std::string sql = "INSERT INTO counters(tbl, field, device, count) VALUES";
    std::vector<std::string> parameters;
    parameters.reserve((end - begin) * 4);
    for (std::size_t i = begin; i < end; ++i) {
        // Placeholders count from 1 across all rows: the second row finds 4 parameters stored and
        // becomes ",($5,$6,$7,$8::bigint)". The four values must be pushed in that same column
        // order.
        const auto first = parameters.size() + 1;
        sql += (i == begin ? "($" : ",($") + std::to_string(first) + ",$" +
               std::to_string(first + 1) + ",$" + std::to_string(first + 2) + ",$" +
               std::to_string(first + 3) + "::bigint)";
        const auto& increment = increments[i];
        parameters.push_back(increment.key.table);
        parameters.push_back(increment.key.field);
        parameters.push_back(increment.key.device);
        parameters.push_back(std::to_string(increment.amount));
    }
    // EXCLUDED is the row that could not be inserted: a stored count of 7 and an amount of 3 give
    // 10.
    sql += " ON CONFLICT(tbl, field, device) DO UPDATE SET count = counters.count + EXCLUDED.count";
    Run(sql, parameters);
}

void PostgresStore::SetValue(const Entry& entry) {
    const std::lock_guard lock(mutex_);
    Reconnect();
    Run(kSetValue, {entry.key.table, entry.key.field, entry.key.device, entry.value});
}

std::vector<Entry> PostgresStore::Values() {
    return Select(kSelectValues);
}

std::vector<Entry> PostgresStore::List() {
    auto entries = Select(kSelectAll);
    // Sorting here makes the order follow Entry's comparison, whatever the collation of the
    // database.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Takes the mutex itself, so Values and List call it without holding the lock.
std::vector<Entry> PostgresStore::Select(const char* sql) {
    const std::lock_guard lock(mutex_);
    Reconnect();
    const Result result(PQexec(connection_, sql), &PQclear);
    if (!Succeeded(result.get())) {
        throw StoreError(std::string("reading failed: ") + PQerrorMessage(connection_));
    }
    std::vector<Entry> entries;
    const int rows = PQntuples(result.get());
    entries.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        // Columns are read by position, so both SELECT texts must keep the order table, field,
        // device, value.
        entries.push_back({{PQgetvalue(result.get(), row, 0), PQgetvalue(result.get(), row, 1),
                            PQgetvalue(result.get(), row, 2)},
                           PQgetvalue(result.get(), row, 3)});
    }
    return entries;
}

// Call it with the mutex held. It reports nothing: if the reset fails, the statement that follows
// throws. A connection that breaks during a statement fails that call, and a later one reconnects.
void PostgresStore::Reconnect() {
    if (PQstatus(connection_) != CONNECTION_OK) {
        PQreset(connection_);
    }
}

void PostgresStore::Run(const std::string& sql, const std::vector<std::string>& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        // These pointers borrow from parameters, which outlives the blocking call below.
        values.push_back(parameter.c_str());
    }
    // Values travel apart from the SQL text, so they need no quoting. The null types let the
    // server infer them, and the final 0 asks for results as text.
    const Result result(PQexecParams(connection_, sql.c_str(), static_cast<int>(values.size()),
                                     nullptr, values.data(), nullptr, nullptr, 0),
                        &PQclear);
    if (!Succeeded(result.get())) {
        throw StoreError(std::string("database statement failed: ") + PQerrorMessage(connection_));
    }
}

}  // namespace stats
