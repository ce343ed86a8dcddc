#pragma once

#include <ostream>
#include <string>
#include <vector>

// `zintra settings list|get KEY|set-int KEY N|set-string KEY TEXT|delete KEY
// [--data-dir DIR]`: reads and writes the stored settings from the command line.
// `args` are the words after "settings". Answers go to `out`, log lines and
// messages to `err`. Returns the exit code: 0 done, 1 absent key or unusable
// store, 2 malformed command line.
int RunSettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
