#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/SettingsCommand.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures and their scaled copies come and go as the map scrolls; a fixed
    // threshold keeps them in mappings of their own, which go back to the
    // system when freed, instead of growing the heap for good.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
