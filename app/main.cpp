#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/SettingsCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "settings") {
        return RunSettingsCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    }
    const auto parsed = zintra::ParseRunOptions(args);
    if (!parsed.options) {
        std::cerr << "zintra: " << parsed.error << "\n" << zintra::RunUsage();
        return 2;
    }
    return zintra::RunGame(*parsed.options);
}
