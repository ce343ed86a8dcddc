/*
 * Entry point that parses the command line and then serves, sets one value or lists all entries.
 * Set and list open the store themselves, while serving leaves that to RunServer. The exit status
 * is 2 for a command line that does not parse and 1 for a StoreError.
 */
#include <cstdio>
#include <iostream>

#include "platform/Log.h"
#include "server/CommandLine.h"
#include "server/OpenStore.h"
#include "server/RunServer.h"

namespace {

int SetValue(const stats::SetCommand& command) {
    stats::OpenStore(command.storage)->SetValue(command.entry);
    return 0;
}

int ListEntries(const stats::ListCommand& command) {
    // List returns its own vector, so the loop does not need the temporary store to outlive this
    // line.
    for (const auto& entry : stats::OpenStore(command.storage)->List()) {
        std::cout << entry.key.table << '\t' << entry.key.field << '\t' << entry.key.device << '\t'
                  << entry.value << '\n';
    }
    return 0;
}

int Run(const stats::Command& command) {
    try {
        if (const auto* serve = std::get_if<stats::ServeCommand>(&command)) {
            return stats::RunServer(*serve);
        }
        if (const auto* set = std::get_if<stats::SetCommand>(&command)) {
            return SetValue(*set);
        }
        // std::get throws if the command holds another type, so a new command needs its own branch
        // above.
        return ListEntries(std::get<stats::ListCommand>(command));
    } catch (const stats::StoreError& error) {
        engine::Log::Error(std::string("zintra-stats: ") + error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0], the program name.
    const auto parsed = stats::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                                stats::DefaultDataDir());
    if (!parsed.command) {
        std::fprintf(stderr, "zintra-stats: %s\n%s", parsed.error.c_str(), stats::kUsage);
        return 2;
    }
    return Run(*parsed.command);
}
