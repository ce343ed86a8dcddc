/*
 * Checks how argument lists become serve, set and list commands. Parse supplies a fixed default
 * folder, so results do not depend on the machine. A good list yields a command, held in a variant
 * and read with std::get; a bad one yields no command and a non-empty error text.
 */
#include <gtest/gtest.h>

#include "server/CommandLine.h"

namespace stats {
namespace {

const std::filesystem::path kDefault = "/default/dir";

ParsedCommandLine Parse(const std::vector<std::string>& arguments) {
    return ParseCommandLine(arguments, kDefault);
}

TEST(CommandLineTest, ServeDefaultsToLoopbackOnTheFixedPortAndTheDefaultFolder) {
    const auto parsed = Parse({"serve"});
    ASSERT_TRUE(parsed.command) << parsed.error;
    const auto& serve = std::get<ServeCommand>(*parsed.command);
    EXPECT_EQ(serve.listen, "127.0.0.1");
    EXPECT_EQ(serve.port, 8765);
    EXPECT_EQ(serve.storage.dataDir, kDefault);
    // An empty URL together with a folder means that no database server was named.
    EXPECT_TRUE(serve.storage.databaseUrl.empty());
}

TEST(CommandLineTest, ReadsEveryOptionOfEachCommand) {
    const auto serve =
        Parse({"serve", "--port", "0", "--listen", "0.0.0.0", "--db", "postgresql://u@h/db"});
    ASSERT_TRUE(serve.command) << serve.error;
    // Port 0 is accepted and kept as given, the usual way to ask the system for a free port.
    EXPECT_EQ(std::get<ServeCommand>(*serve.command).port, 0);
    EXPECT_EQ(std::get<ServeCommand>(*serve.command).listen, "0.0.0.0");
    EXPECT_EQ(std::get<ServeCommand>(*serve.command).storage.databaseUrl, "postgresql://u@h/db");

    // The value "-1" stands as a positional argument and must not be taken for an option. The
    // device becomes part of the entry's key, beside table and field.
    const auto set = Parse(
        {"set", "_AdSettings", "AdsInterval", "-1", "--device", "Android", "--data-dir", "/d"});
    ASSERT_TRUE(set.command) << set.error;
    const auto& entry = std::get<SetCommand>(*set.command).entry;
    EXPECT_EQ(entry, (Entry{{"_AdSettings", "AdsInterval", "Android"}, "-1"}));
    EXPECT_EQ(std::get<SetCommand>(*set.command).storage.dataDir, "/d");

    const auto list = Parse({"list", "--data-dir", "/d"});
    ASSERT_TRUE(list.command) << list.error;
    EXPECT_EQ(std::get<ListCommand>(*list.command).storage.dataDir, "/d");
}

TEST(CommandLineTest, RefusesWhatIsNotACommand) {
    // Several cases sit on a limit: 65536 is one above the highest port, and 1025 characters are
    // too long for a value. An option may not be repeated, may not take another option's name as
    // its value, and must belong to the command, so list refuses --listen. A folder and a database
    // URL exclude each other.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"start"},
        {"serve", "extra"},
        {"serve", "--port"},
        {"serve", "--port", "65536"},
        {"serve", "--port", "-1"},
        {"serve", "--port", "80x"},
        {"serve", "--port", "1", "--port", "2"},
        {"serve", "--device", "d"},
        {"serve", "--data-dir", "/d", "--db", "postgresql://h/db"},
        {"serve", "--db", "mysql://h/db"},
        {"serve", "--data-dir", ""},
        {"serve", "--data-dir", "--port"},
        {"set", "_Stats", "startUp"},
        {"set", "_Stats", "startUp", "1", "more"},
        {"set", "bad name", "f", "v"},
        {"set", "t", "f", "line\nbreak"},
        {"set", "t", "f", "v", "--device", "tab\there"},
        {"set", "t", "f", std::string(1025, 'v')},
        {"list", "--listen", "0.0.0.0"},
        {"list", "everything"},
    };
    for (const auto& arguments : cases) {
        const auto parsed = Parse(arguments);
        // Rebuilds the arguments for the failure message, since the loop would not show which case
        // failed.
        std::string line;
        for (const auto& argument : arguments) {
            line += argument + " ";
        }
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_FALSE(parsed.error.empty()) << line;
    }
}

}  // namespace
}  // namespace stats
