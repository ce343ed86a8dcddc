/*
 * Runs one settings command against the stored settings, after checking the whole command line.
 * Parse takes out the directory option and IsWellFormed holds the remaining words against the
 * command table; only then is the store opened and the command run. Run indexes the words without
 * testing them again, so it must not be called before that check. Whatever the command returned,
 * an error recorded by the store decides the exit code.
 */
#include "app/SettingsCommand.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/Log.h"
#include "platform/settings/DataDirectory.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "usage: zintra settings list | get KEY | set-int KEY N | set-string KEY TEXT | delete KEY"
    " [--data-dir DIR]\n";

// The operand count leaves out the command's own name.
struct CommandShape {
    std::string_view name;
    std::size_t operandCount;
};

// Run treats any command it does not name as a delete, so an entry added here needs a branch there
// as well.
constexpr CommandShape kCommands[] = {
    {"list", 0}, {"get", 1}, {"set-int", 2}, {"set-string", 2}, {"delete", 1},
};

struct Invocation {
    std::vector<std::string> words;
    std::optional<std::filesystem::path> dataDirectory;
};

// `--data-dir DIR` may stand anywhere, once; every other word is the command.
std::optional<Invocation> Parse(const std::vector<std::string>& args) {
    Invocation invocation;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--data-dir") {
            invocation.words.push_back(args[i]);
            continue;
        }
        // Refuses a second option, an option with no word after it and an empty directory.
        // Otherwise the next word is taken as the directory whatever it looks like: "get
        // --data-dir d k" leaves the words "get" and "k".
        if (invocation.dataDirectory || i + 1 == args.size() || args[i + 1].empty()) {
            return std::nullopt;
        }
        invocation.dataDirectory = args[++i];
    }
    return invocation;
}

// Accepts a whole decimal int, with a minus sign if need be. "12x" leaves a rest and "+5" has a
// sign from_chars does not take, so both give nullopt, as does a number outside int's range.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

bool IsWellFormed(const std::vector<std::string>& words) {
    if (words.empty()) {
        return false;
    }
    for (const CommandShape& shape : kCommands) {
        if (words[0] == shape.name) {
            // "set-int volume 7" is three words: two operands and the name. The count is compared
            // first, so words[2] exists by the time ParseInt reads it.
            return words.size() == shape.operandCount + 1 &&
                   (shape.name != "set-int" || ParseInt(words[2]).has_value());
        }
    }
    return false;
}

// While the command runs its log lines go to `err`, so that `out` carries
// nothing but the answer a script reads.
class LogToStream {
public:
    // The sink keeps a reference to the stream, which must therefore outlive this object.
    explicit LogToStream(std::ostream& stream) {
        engine::Log::SetSink([&stream](engine::Log::Level level, std::string_view message) {
            stream << (level == engine::Log::Level::Error ? "ERROR: " : "") << message << '\n';
        });
    }
    // Puts an empty sink in place; a sink set before this object was built does not come back.
    ~LogToStream() { engine::Log::SetSink({}); }
    // A copy's destructor would take the sink away while the first object still needs it.
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;
};

// A JSON string literal, UTF-8 kept; bytes that are not UTF-8 show as U+FFFD.
std::string Quoted(const std::string& text) {
    // The indent of -1 keeps the literal on one line, and a line break inside the text is escaped,
    // so an entry cannot spill over. Without the replace handler, dump throws on bytes that are
    // not UTF-8.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A key prints as it is unless it would break the line's columns (a tab, a
// line break or another control character, or a leading quote): then it
// prints as a JSON string literal, as the values do.
std::string ListedKey(const std::string& key) {
    const bool plain =
        (key.empty() || key.front() != '"') && std::none_of(key.begin(), key.end(), [](char c) {
            // Where char is signed, the bytes of a non-ASCII UTF-8 letter are negative and would
            // pass for control characters without the cast.
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        });
    return plain ? key : Quoted(key);
}

void PrintList(const engine::SqliteSettingsStore& store, std::ostream& out) {
    for (const engine::SettingEntry& entry : store.List()) {
        // Each line has three columns parted by tabs: key, kind and value.
        out << ListedKey(entry.key) << '\t';
        if (entry.kind == engine::SettingKind::Int) {
            out << "int\t" << entry.intValue << '\n';
        } else {
            out << "string\t" << Quoted(entry.stringValue) << '\n';
        }
    }
}

int PrintValue(const engine::SqliteSettingsStore& store, const std::string& key, std::ostream& out,
               std::ostream& err) {
    const std::optional<engine::SettingEntry> entry = store.Find(key);
    if (!entry) {
        // The message goes to `err`, so a script reading `out` gets nothing for an absent key,
        // which differs from the empty line of an empty string.
        err << "settings: no key " << key << '\n';
        return kFailed;
    }
    if (entry->kind == engine::SettingKind::Int) {
        out << entry->intValue << '\n';
    } else {
        // Unlike in the list, the text is printed raw, so a value with line breaks covers several
        // lines.
        out << entry->stringValue << '\n';
    }
    return kDone;
}

int Run(engine::SqliteSettingsStore& store, const std::vector<std::string>& words,
        std::ostream& out, std::ostream& err) {
    const std::string& command = words[0];
    if (command == "list") {
        PrintList(store, out);
    } else if (command == "get") {
        return PrintValue(store, words[1], out, err);
    } else if (command == "set-int") {
        // The dereference relies on IsWellFormed having parsed this same word successfully.
        store.SetInt(words[1], *ParseInt(words[2]));
    } else if (command == "set-string") {
        store.SetString(words[1], words[2]);
    } else {
        store.Delete(words[1]);
    }
    // A write that failed ends here too; the caller learns of it from the store's HadError.
    return kDone;
}

}  // namespace

int RunSettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<Invocation> invocation = Parse(args);
    if (!invocation || !IsWellFormed(invocation->words)) {
        err << kUsage;
        return kUsageError;
    }
    // Declared before the store, so it is destroyed after it, and anything logged while the store
    // closes still goes to `err`.
    LogToStream logToErr(err);
    const auto directory = engine::ResolveDataDirectory(invocation->dataDirectory);
    if (!directory) {
        engine::Log::Error("No data directory: HOME is not set; pass --data-dir DIR");
        return kFailed;
    }
    const std::filesystem::path file = engine::SettingsFilePath(*directory);
    std::string failure;
    const auto store = engine::SqliteSettingsStore::Open(file, failure);
    if (!store) {
        engine::Log::Error("Settings store " + file.string() + " cannot be opened (" + failure +
                           ")");
        return kFailed;
    }
    const int code = Run(*store, invocation->words, out, err);
    // A failed read or write is logged by the store; it must not exit as success.
    return store->HadError() ? kFailed : code;
}
