#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/Store.h"

namespace stats {

// Where the store lives: a PostgreSQL URL, else an SQLite file in a folder.
struct StorageChoice {
    std::filesystem::path dataDir;
    std::string databaseUrl;
};

struct ServeCommand {
    std::string listen = "127.0.0.1";
    int port = 8765;
    StorageChoice storage;
};
struct SetCommand {
    Entry entry;
    StorageChoice storage;
};
struct ListCommand {
    StorageChoice storage;
};
using Command = std::variant<ServeCommand, SetCommand, ListCommand>;

// A command, or the reason the arguments are not one.
struct ParsedCommandLine {
    std::optional<Command> command;
    std::string error;
};

// Arguments after the program name. Without --data-dir or --db, the store is
// in defaultDataDir.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& defaultDataDir);

// $XDG_DATA_HOME/zintra-stats, else ~/.local/share/zintra-stats, else a
// folder of that name in the working directory.
std::filesystem::path DefaultDataDir();

extern const char* const kUsage;

}  // namespace stats
