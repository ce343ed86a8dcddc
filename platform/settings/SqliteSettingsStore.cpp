#include "platform/settings/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/Log.h"
#include "platform/TimeStamp.h"
#include "platform/settings/MemorySettingsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Another process holds the write lock only for one short transaction; waiting
// this long covers it with room to spare.
constexpr int kBusyTimeoutMilliseconds = 3000;

// A store is used from one thread only, so SQLite's own mutexes are not needed.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

// STRICT with ANY keeps each value's type exactly as written, which is the
// entry's kind; the check keeps anything but integers and texts out.
constexpr std::string_view kTableDefinition =
    "settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL "
    "CHECK (typeof(value) IN ('integer', 'text'))) STRICT, WITHOUT ROWID";

struct Connection {
    Database database{nullptr, &sqlite3_close_v2};
    std::string failure;
    // The file exists but is no settings store: not a database, damaged, or
    // holding other tables.
    bool notAStore = false;
};

// Runs every row of `sql`; the first column of the first row, if any, goes to `answer`.
int Execute(sqlite3* database, const std::string& sql, std::optional<std::string>* answer) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(database, sql.c_str(), -1, &raw, nullptr);
    Statement statement(raw, &sqlite3_finalize);
    if (code != SQLITE_OK) {
        return code;
    }
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        if (answer != nullptr && !answer->has_value()) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            *answer = text != nullptr ? text : "";
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool IsDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Connection Failed(Connection connection, int code) {
    connection.failure =
        connection.database ? sqlite3_errmsg(connection.database.get()) : sqlite3_errstr(code);
    connection.notAStore = IsDamageCode(code);
    connection.database.reset();
    return connection;
}

Connection NotAStore(Connection connection, std::string reason) {
    connection.failure = std::move(reason);
    connection.notAStore = true;
    connection.database.reset();
    return connection;
}

// SQLite would take over a file that is not a database far enough to touch
// its companions; such a file is recognised by its first bytes alone.
bool LooksLikeDatabase(const fs::path& file) {
    constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    char start[16] = {};
    in.read(start, sizeof start);
    const auto length = static_cast<std::size_t>(in.gcount());
    // A missing or empty file becomes a fresh store.
    return length == 0 || std::string_view(start, length) == kHeader.substr(0, length);
}

enum class Schema { Ours, Empty, Foreign };

// Reads the schema without changing anything, so that a foreign file moves
// aside with its bytes intact. One statement reads both answers from one
// snapshot: another process may be creating the table meanwhile.
int InspectSchema(sqlite3* database, Schema& schema) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(database,
                                  "SELECT (SELECT sql FROM sqlite_schema WHERE type = 'table' "
                                  "AND name = 'settings'), (SELECT count(*) FROM sqlite_schema)",
                                  -1, &raw, nullptr);
    const Statement statement(raw, &sqlite3_finalize);
    if (code != SQLITE_OK) {
        return code;
    }
    if ((code = sqlite3_step(raw)) != SQLITE_ROW) {
        return code;
    }
    const auto* definition = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (definition != nullptr) {
        schema = definition == "CREATE TABLE " + std::string(kTableDefinition) ? Schema::Ours
                                                                               : Schema::Foreign;
    } else {
        schema = sqlite3_column_int64(raw, 1) == 0 ? Schema::Empty : Schema::Foreign;
    }
    return SQLITE_OK;
}

// Switching a fresh file to WAL needs it to itself. When other processes are
// opening it at the same moment SQLite answers busy at once instead of waiting,
// so the switch is retried for as long as any lock would be waited for.
int SwitchToWal(sqlite3* database) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMilliseconds);
    int code;
    while ((code = Execute(database, "PRAGMA journal_mode = WAL", nullptr)) == SQLITE_BUSY &&
           std::chrono::steady_clock::now() < deadline) {
        sqlite3_sleep(1);
    }
    return code;
}

// Checks that `file` holds a sound settings store (or nothing yet) before
// anything is written to it, then prepares it for use.
Connection Connect(const fs::path& file) {
    Connection connection;
    if (!LooksLikeDatabase(file)) {
        return NotAStore(std::move(connection), "not a database");
    }
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, kOpenFlags, nullptr);
    connection.database.reset(raw);
    if (code != SQLITE_OK) {
        return Failed(std::move(connection), code);
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
    // Until the file is known to be ours, closing must not fold its WAL into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::optional<std::string> integrity;
    if ((code = Execute(raw, "PRAGMA integrity_check", &integrity)) != SQLITE_OK) {
        return Failed(std::move(connection), code);
    }
    if (integrity != "ok") {
        return NotAStore(std::move(connection),
                         "integrity check failed: " + integrity.value_or("no answer"));
    }
    Schema schema = Schema::Foreign;
    if ((code = InspectSchema(raw, schema)) != SQLITE_OK) {
        return Failed(std::move(connection), code);
    }
    if (schema == Schema::Foreign) {
        return NotAStore(std::move(connection), "not a settings store");
    }
    // WAL with full sync: each commit is on disk when it returns, and a commit
    // cut short by a kill is simply absent on the next open. IF NOT EXISTS:
    // another process may be creating the same fresh store.
    if ((code = SwitchToWal(raw)) != SQLITE_OK ||
        (code = Execute(raw, "PRAGMA synchronous = FULL", nullptr)) != SQLITE_OK ||
        (code = Execute(raw, "CREATE TABLE IF NOT EXISTS " + std::string(kTableDefinition),
                        nullptr)) != SQLITE_OK) {
        return Failed(std::move(connection), code);
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return connection;
}

// A file name as an SQLite URI path: bytes with a meaning in URIs are escaped.
std::string UriPath(const fs::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) != 0 ||
            std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri;
}

bool HasContent(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return !error && size > 0;
}

// A store that cannot be written (a full disk, read-only media) can still be
// read. Without room for its shared-memory file SQLite reads it only as
// immutable, which leaves out commits not yet folded into the file itself.
Connection ConnectReadOnly(const fs::path& file) {
    Connection connection;
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        sqlite3* raw = nullptr;
        const int code =
            sqlite3_open_v2((UriPath(file) + mode).c_str(), &raw,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        connection.database.reset(raw);
        Schema schema = Schema::Foreign;
        if (code == SQLITE_OK) {
            sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
            if (InspectSchema(raw, schema) == SQLITE_OK && schema == Schema::Ours) {
                return connection;
            }
        }
        connection = Failed(std::move(connection), code);
    }
    return connection;
}

fs::path FreeCorruptName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + engine::LocalTimeStamp();
    fs::path name = base;
    std::error_code ignored;
    for (int attempt = 2; fs::exists(name, ignored); ++attempt) {
        name = base + "-" + std::to_string(attempt);
    }
    return name;
}

// Moves the file and its companions to one new name beside it; the old bytes stay
// there for inspection. Returns the new name, or none with `failure` set.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& failure) {
    const fs::path target = FreeCorruptName(file);
    std::error_code error;
    fs::rename(file, target, error);
    if (error) {
        failure = error.message();
        return std::nullopt;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = file.string() + companion;
        if (!fs::exists(from, error)) {
            continue;
        }
        fs::rename(from, target.string() + companion, error);
        if (error) {
            failure = "moving " + from.string() + ": " + error.message();
            return std::nullopt;
        }
    }
    return target;
}

// Resets a statement on every way out of a use, so no read keeps its snapshot open.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() { sqlite3_reset(statement_); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// The text stays alive until the statement is reset, so SQLite need not copy it.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL instead of an empty text.
    const char* bytes = text.data() != nullptr ? text.data() : "";
    sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text != nullptr ? text : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

SettingEntry ReadEntry(sqlite3_stmt* statement, std::string key, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        return {std::move(key), SettingKind::Int, sqlite3_column_int64(statement, column), {}};
    }
    return {std::move(key), SettingKind::String, 0, ColumnText(statement, column)};
}

int SaturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const fs::path& file,
                                                               std::string& failure) {
    std::error_code error;
    if (!file.parent_path().empty()) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            failure = "cannot create " + file.parent_path().string() + ": " + error.message();
            return nullptr;
        }
    }
    // Opening a FIFO or a device to read its header would block or read
    // endlessly; only a regular file can be a store.
    if (const auto status = fs::status(file, error);
        fs::exists(status) && !fs::is_regular_file(status)) {
        failure = "not a regular file";
        return nullptr;
    }
    Connection connection = Connect(file);
    if (connection.notAStore) {
        std::string moveFailure;
        const std::optional<fs::path> movedTo = MoveAside(file, moveFailure);
        if (!movedTo) {
            failure = "unreadable (" + connection.failure +
                      ") and could not be moved aside: " + moveFailure;
            return nullptr;
        }
        Log::Error("Settings store " + file.string() + " is unreadable (" + connection.failure +
                   "); moved it to " + movedTo->string() + " and started a fresh store");
        connection = Connect(file);
    }
    if (!connection.database && HasContent(file)) {
        Connection readOnly = ConnectReadOnly(file);
        if (readOnly.database) {
            Log::Error("Settings store " + file.string() + " cannot be written (" +
                       connection.failure +
                       "); opened it read-only: what it holds is read, and each write fails "
                       "with an error line");
            connection = std::move(readOnly);
        }
    }
    if (!connection.database) {
        failure = connection.failure;
        return nullptr;
    }
    std::unique_ptr<SqliteSettingsStore> store(
        new SqliteSettingsStore(file, std::move(connection.database)));
    if (!store->Prepare(failure)) {
        return nullptr;
    }
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(fs::path file, Database database)
    : file_(std::move(file)),
      database_(std::move(database)),
      select_(nullptr, &sqlite3_finalize),
      upsert_(nullptr, &sqlite3_finalize),
      delete_(nullptr, &sqlite3_finalize),
      list_(nullptr, &sqlite3_finalize) {}

bool SqliteSettingsStore::Prepare(std::string& failure) {
    const std::pair<Statement*, const char*> statements[] = {
        {&select_, "SELECT value FROM settings WHERE key = ?1"},
        {&upsert_,
         "INSERT INTO settings (key, value) VALUES (?1, ?2) "
         "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM settings WHERE key = ?1"},
        {&list_, "SELECT key, value FROM settings ORDER BY key"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw,
                               nullptr) != SQLITE_OK) {
            failure = sqlite3_errmsg(database_.get());
            return false;
        }
        statement->reset(raw);
    }
    return true;
}

int SqliteSettingsStore::GetInt(std::string_view key) const {
    ResetOnExit reset(select_.get());
    if (!SeekValue(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_INTEGER) {
        return 0;
    }
    return SaturateToInt(sqlite3_column_int64(select_.get(), 0));
}

std::string SqliteSettingsStore::GetString(std::string_view key) const {
    ResetOnExit reset(select_.get());
    if (!SeekValue(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_TEXT) {
        return {};
    }
    return ColumnText(select_.get(), 0);
}

bool SqliteSettingsStore::Has(std::string_view key) const {
    ResetOnExit reset(select_.get());
    return SeekValue(key);
}

std::optional<SettingEntry> SqliteSettingsStore::Find(std::string_view key) const {
    ResetOnExit reset(select_.get());
    if (!SeekValue(key)) {
        return std::nullopt;
    }
    return ReadEntry(select_.get(), std::string(key), 0);
}

std::vector<SettingEntry> SqliteSettingsStore::List() const {
    ResetOnExit reset(list_.get());
    std::vector<SettingEntry> entries;
    int code;
    while ((code = sqlite3_step(list_.get())) == SQLITE_ROW) {
        entries.push_back(ReadEntry(list_.get(), ColumnText(list_.get(), 0), 1));
    }
    if (code != SQLITE_DONE) {
        ReportFailure("list", "");
    }
    return entries;
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    ResetOnExit reset(upsert_.get());
    BindText(upsert_.get(), 1, key);
    sqlite3_bind_int64(upsert_.get(), 2, value);
    RunWrite(upsert_.get(), key, "write");
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    ResetOnExit reset(upsert_.get());
    BindText(upsert_.get(), 1, key);
    BindText(upsert_.get(), 2, value);
    RunWrite(upsert_.get(), key, "write");
}

void SqliteSettingsStore::Delete(std::string_view key) {
    ResetOnExit reset(delete_.get());
    BindText(delete_.get(), 1, key);
    RunWrite(delete_.get(), key, "delete");
}

bool SqliteSettingsStore::SeekValue(std::string_view key) const {
    BindText(select_.get(), 1, key);
    const int code = sqlite3_step(select_.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        ReportFailure("read", key);
    }
    return code == SQLITE_ROW;
}

// Outside an explicit transaction the statement commits, synced, when it finishes.
void SqliteSettingsStore::RunWrite(sqlite3_stmt* statement, std::string_view key,
                                   std::string_view action) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        ReportFailure(action, key);
    }
}

void SqliteSettingsStore::ReportFailure(std::string_view action, std::string_view key) const {
    hadError_ = true;
    std::string line = "Settings store " + file_.string() + ": could not ";
    line += action;
    if (!key.empty()) {
        line += ' ';
        line += key;
    }
    line += ": ";
    line += sqlite3_errmsg(database_.get());
    Log::Error(line);
}

std::unique_ptr<SettingsStore> OpenSettingsStore(const fs::path& file) {
    std::string failure;
    if (auto store = SqliteSettingsStore::Open(file, failure)) {
        return store;
    }
    Log::Error("Settings store " + file.string() + " cannot be opened (" + failure +
               "); settings are kept in memory for this run");
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace engine
