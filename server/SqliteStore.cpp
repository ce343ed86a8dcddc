/*
 * Keeps counters and values in two SQLite tables, each keyed by table, field and device. The
 * constructor opens the file, sets the journal up and creates the tables, and closes the handle
 * again if a step fails. AddAll, SetValue and Select hold mutex_ for the whole call, because the
 * connection is opened without SQLite's own locking and its last error message is shared state.
 * Values and List both read through Select with different SQL.
 */
#include "server/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace stats {
namespace {

// The three-column primary key allows one row per key and is the conflict target that both upserts
// name, so the key and the upserts must change together.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS counters(tbl TEXT NOT NULL, field TEXT NOT NULL,"
    " device TEXT NOT NULL, count INTEGER NOT NULL, PRIMARY KEY(tbl, field, device))"
    " WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS vals(tbl TEXT NOT NULL, field TEXT NOT NULL,"
    " device TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(tbl, field, device))"
    " WITHOUT ROWID;";

// "excluded" is the row that could not be inserted: with 5 stored and an amount of 3 the count
// becomes 8. The first increment of a key inserts its amount as the count, and a negative amount
// lowers it.
constexpr const char* kAddCount =
    "INSERT INTO counters(tbl, field, device, count) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(tbl, field, device) DO UPDATE SET count = count + excluded.count";

constexpr const char* kSetValue =
    "INSERT INTO vals(tbl, field, device, value) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(tbl, field, device) DO UPDATE SET value = excluded.value";

constexpr const char* kSelectValues = "SELECT tbl, field, device, value FROM vals";

// Counts are cast so that the fourth column is text in both halves. UNION ALL keeps both rows when
// a counter and a value share a key.
constexpr const char* kSelectAll =
    "SELECT tbl, field, device, CAST(count AS TEXT) FROM counters"
    " UNION ALL SELECT tbl, field, device, value FROM vals";

// Another process (a "set" beside a running server) may hold the write lock
// for a moment.
constexpr int kBusyTimeoutMs = 5000;

// Finalises a prepared statement on every path out of a call.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            // A null statement is how callers learn of the failure through operator bool;
            // finalising null does nothing.
            statement_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }

    void BindKey(const EntryKey& key) {
        // Fills parameters 1 to 3. The fourth is left to the caller, as it is an integer for a
        // counter and text for a value.
        BindText(1, key.table);
        BindText(2, key.field);
        BindText(3, key.device);
    }
    void BindText(int index, const std::string& text) {
        // SQLITE_TRANSIENT has SQLite copy the text during the call, so the string may change or
        // go away before the step.
        sqlite3_bind_text(statement_, index, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its size, because fetching may convert the column and the size
    // must be that of the converted text. NULL reads as an empty string.
    const auto* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &database_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // the message is therefore built first.
        const std::string message = "cannot open " + file.string() + ": " +
                                    (database_ ? sqlite3_errmsg(database_) : "out of memory");
        sqlite3_close(database_);
        database_ = nullptr;
        throw StoreError(message);
    }
    // Set before the first statement, so that the set-up below also waits for another process's
    // lock.
    sqlite3_busy_timeout(database_, kBusyTimeoutMs);
    try {
        Execute("PRAGMA journal_mode=WAL");
        // The journal mode stays with the file, but this setting belongs to the connection and is
        // needed at every open.
        Execute("PRAGMA synchronous=FULL");
        Execute(kSchema);
    } catch (const StoreError&) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed here.
        sqlite3_close(database_);
        database_ = nullptr;
        throw;
    }
}

SqliteStore::~SqliteStore() {
    sqlite3_close(database_);
}

void SqliteStore::AddAll(const std::vector<Increment>& increments) {
    const std::lock_guard lock(mutex_);
    // Takes the write lock at the start, so waiting for another writer happens here and not
    // halfway through the increments. If it fails, no transaction is open and nothing needs
    // rolling back.
    Execute("BEGIN IMMEDIATE");
    Statement add(database_, kAddCount);
    bool added = static_cast<bool>(add);
    for (const auto& increment : increments) {
        if (!added) {
            break;
        }
        add.BindKey(increment.key);
        sqlite3_bind_int64(add.get(), 4, increment.amount);
        added = sqlite3_step(add.get()) == SQLITE_DONE;
        // A statement must be reset before it can be bound and stepped for the next increment.
        sqlite3_reset(add.get());
    }
    if (!added || sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Read before the rollback, which would replace the connection's message with its own
        // result.
        const std::string message = sqlite3_errmsg(database_);
        sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StoreError("counting failed: " + message);
    }
}

void SqliteStore::SetValue(const Entry& entry) {
    const std::lock_guard lock(mutex_);
    // With no BEGIN around it, this single statement is its own transaction.
    Statement set(database_, kSetValue);
    if (!set) {
        Fail("setting a value");
    }
    set.BindKey(entry.key);
    set.BindText(4, entry.value);
    if (sqlite3_step(set.get()) != SQLITE_DONE) {
        Fail("setting a value");
    }
}

std::vector<Entry> SqliteStore::Values() {
    return Select(kSelectValues);
}

std::vector<Entry> SqliteStore::List() {
    auto entries = Select(kSelectAll);
    // Sorted after Select has released the lock. Entries compare by key first, then by value.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::vector<Entry> SqliteStore::Select(const char* sql) {
    const std::lock_guard lock(mutex_);
    Statement select(database_, sql);
    if (!select) {
        Fail("reading");
    }
    std::vector<Entry> entries;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        entries.push_back({{ColumnText(select.get(), 0), ColumnText(select.get(), 1),
                            ColumnText(select.get(), 2)},
                           ColumnText(select.get(), 3)});
    }
    // The loop ends on an error as well as at the last row; throwing here keeps a partial list
    // from passing as a full one.
    if (step != SQLITE_DONE) {
        Fail("reading");
    }
    return entries;
}

void SqliteStore::Execute(const char* sql) {
    if (sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(sql);
    }
}

void SqliteStore::Fail(const char* what) {
    // The message is that of the connection's latest call, so this must run right after the
    // failure and, outside the constructor, with mutex_ still held.
    throw StoreError(std::string(what) + ": " + sqlite3_errmsg(database_));
}

}  // namespace stats
