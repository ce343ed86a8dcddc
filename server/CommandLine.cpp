/*
 * Turns the argument words into one of three command structs or a single error text.
 * ParseCommandLine picks the allowed options from the first word, Split separates options from
 * positional words against that list, and Serve, Set or List then checks its own words and values.
 * Each of them resolves the storage last and fills the command only when all its checks passed, so
 * a result holds either a command or an error. The environment is read only in DefaultDataDir,
 * whose result the caller can pass in as the fallback folder.
 */
#include "server/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>

#include "server/StatsRequest.h"

namespace stats {

const char* const kUsage =
    "usage: zintra-stats serve [--listen ADDR] [--port N] [--data-dir DIR | --db URL]\n"
    "       zintra-stats set TABLE FIELD VALUE [--device D] [--data-dir DIR | --db URL]\n"
    "       zintra-stats list [--data-dir DIR | --db URL]\n"
    "  --listen ADDR   address to listen on (default 127.0.0.1)\n"
    "  --port N        port to listen on (default 8765; 0 picks a free one)\n"
    "  --data-dir DIR  folder of the SQLite store stats.db\n"
    "                  (default $XDG_DATA_HOME/zintra-stats or ~/.local/share/zintra-stats)\n"
    "  --db URL        a PostgreSQL database (postgresql://...) instead\n"
    "  --device D      the device a value is for (default: every device)\n";

namespace {

using Options = std::map<std::string, std::string, std::less<>>;

// Splits "--name value" pairs from the positional words; an error names the
// first argument that is neither.
struct SplitArguments {
    // The verb stays at index 0, because Split is given the whole argument list. That is why set
    // expects four words and reads TABLE from words[1].
    std::vector<std::string> words;
    Options options;
    std::string error;
};

SplitArguments Split(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& allowed) {
    SplitArguments split;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        if (!argument.starts_with("--")) {
            split.words.push_back(argument);
            continue;
        }
        // The allowed list depends on the verb: "list --port 80" is an unknown option, although
        // serve accepts --port.
        if (std::find(allowed.begin(), allowed.end(), argument) == allowed.end()) {
            split.error = "unknown option " + argument;
            return split;
        }
        // Refusing a value that starts with "--" catches a forgotten one: "--port --db URL"
        // reports that --port needs a value instead of taking "--db" as the port. A single dash
        // passes, so "--port -1" gets as far as ParsePort.
        if (i + 1 >= arguments.size() || arguments[i + 1].empty() ||
            arguments[i + 1].starts_with("--")) {
            split.error = argument + " needs a value";
            return split;
        }
        // emplace keeps the first value and returns false for a name already present, which is how
        // a repeated option is noticed.
        if (!split.options.emplace(argument, arguments[i + 1]).second) {
            split.error = argument + " given twice";
            return split;
        }
        // Steps over the value just stored; otherwise the next round would count it as a
        // positional word.
        ++i;
    }
    return split;
}

// Writes error exactly when it returns nullopt, so callers can pass their own error field and need
// no further handling.
std::optional<StorageChoice> Storage(const Options& options,
                                     const std::filesystem::path& defaultDataDir,
                                     std::string& error) {
    const auto dataDir = options.find("--data-dir");
    const auto url = options.find("--db");
    if (dataDir != options.end() && url != options.end()) {
        error = "--data-dir and --db exclude each other";
        return std::nullopt;
    }
    if (url != options.end()) {
        // Only the scheme is checked here; a mistake later in the URL shows up when the store
        // connects.
        if (!url->second.starts_with("postgresql://") && !url->second.starts_with("postgres://")) {
            error = "--db takes a postgresql:// URL";
            return std::nullopt;
        }
        // The folder stays empty. OpenStore looks at databaseUrl first and does not use the folder
        // when a URL is set.
        return StorageChoice{{}, url->second};
    }
    return StorageChoice{
        dataDir != options.end() ? std::filesystem::path(dataDir->second) : defaultDataDir, {}};
}

std::optional<int> ParsePort(const std::string& text) {
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "80x". Empty text and "+80" fail with an error code, "99999" parses but is out of range, and
    // 0 is allowed because it asks for a free port.
    if (error != std::errc{} || end != text.data() + text.size() || port < 0 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

ParsedCommandLine Serve(const SplitArguments& split, const std::filesystem::path& defaultDataDir) {
    ParsedCommandLine parsed;
    if (split.words.size() != 1) {
        parsed.error = "serve takes no further words";
        return parsed;
    }
    ServeCommand serve;
    if (const auto listen = split.options.find("--listen"); listen != split.options.end()) {
        serve.listen = listen->second;
    }
    if (const auto port = split.options.find("--port"); port != split.options.end()) {
        const auto number = ParsePort(port->second);
        if (!number) {
            parsed.error = "--port takes a number from 0 to 65535";
            return parsed;
        }
        serve.port = *number;
    }
    auto storage = Storage(split.options, defaultDataDir, parsed.error);
    if (storage) {
        serve.storage = std::move(*storage);
        parsed.command = std::move(serve);
    }
    return parsed;
}

ParsedCommandLine Set(const SplitArguments& split, const std::filesystem::path& defaultDataDir) {
    ParsedCommandLine parsed;
    if (split.words.size() != 4) {
        parsed.error = "set takes TABLE FIELD VALUE";
        return parsed;
    }
    SetCommand set;
    // The device starts empty and stays so without --device, which the usage text describes as
    // every device.
    set.entry = {{split.words[1], split.words[2], ""}, split.words[3]};
    if (const auto device = split.options.find("--device"); device != split.options.end()) {
        set.entry.key.device = device->second;
    }
    // The first failing check decides the message. Storage comes last in the chain, so its error
    // can appear only once the names, device and value are valid.
    if (!IsValidName(set.entry.key.table) || !IsValidName(set.entry.key.field)) {
        parsed.error =
            "TABLE and FIELD are names: letters, digits and _, starting with a letter "
            "or _ and a letter, at most 64 characters";
    } else if (!IsValidDevice(set.entry.key.device)) {
        parsed.error = "--device takes up to 64 printable characters";
    } else if (!IsValidValue(set.entry.value)) {
        parsed.error = "VALUE is up to 1024 printable characters";
    } else if (auto storage = Storage(split.options, defaultDataDir, parsed.error)) {
        set.storage = std::move(*storage);
        parsed.command = std::move(set);
    }
    return parsed;
}

ParsedCommandLine List(const SplitArguments& split, const std::filesystem::path& defaultDataDir) {
    ParsedCommandLine parsed;
    if (split.words.size() != 1) {
        parsed.error = "list takes no further words";
    } else if (auto storage = Storage(split.options, defaultDataDir, parsed.error)) {
        parsed.command = ListCommand{std::move(*storage)};
    }
    return parsed;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& defaultDataDir) {
    // front() on an empty vector is undefined, so no arguments becomes an empty verb, reported
    // below as "no command given".
    const std::string verb = arguments.empty() ? "" : arguments.front();
    std::vector<std::string> allowed = {"--data-dir", "--db"};
    if (verb == "serve") {
        allowed.insert(allowed.end(), {"--listen", "--port"});
    } else if (verb == "set") {
        allowed.emplace_back("--device");
    } else if (verb != "list") {
        return {std::nullopt, verb.empty() ? "no command given" : "unknown command " + verb};
    }
    // The verb has to be known before this call: without its option list, Split could not tell an
    // unknown option from a valid one.
    const auto split = Split(arguments, allowed);
    if (!split.error.empty()) {
        return {std::nullopt, split.error};
    }
    if (verb == "serve") {
        return Serve(split, defaultDataDir);
    }
    // Unknown verbs have already returned, so whatever is not serve or set here is list.
    return verb == "set" ? Set(split, defaultDataDir) : List(split, defaultDataDir);
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; joining onto an empty path would give a
    // folder relative to the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "zintra-stats";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/zintra-stats";
    }
    return "zintra-stats";
}

}  // namespace stats
