/*
 * Checks how the data directory is chosen from an explicit override, XDG_DATA_HOME and HOME, and
 * where the settings file lies inside it. Each table row puts both variables into the wanted state
 * through scoped guards, resolves the directory and compares. The guards restore the environment
 * when the test body ends, so no row sees the variables of another.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/settings/DataDirectory.h"

namespace engine {
namespace {

// Sets or unsets one environment variable and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied before Apply runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    // An empty old_ means the variable was unset and is unset again; one that was set but empty
    // comes back as empty.
    ~ScopedVariable() { Apply(old_ ? old_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Apply(const char* value) {
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

    // Kept as a pointer, so the name must outlive the guard, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

struct Case {
    const char* name;
    // Null means the variable is unset, which the table tests apart from an empty value.
    const char* dataHome;
    const char* home;
    std::optional<std::filesystem::path> override;
    std::optional<std::filesystem::path> expected;
};

const Case kCases[] = {
    {"OverrideWins", "/xdg", "/home/u", "/games/data", "/games/data"},
    {"RelativeOverrideKept", "/xdg", "/home/u", "data", "data"},
    {"DataHome", "/xdg", "/home/u", std::nullopt, "/xdg/zintra"},
    {"UnsetDataHomeFallsBackToHome", nullptr, "/home/u", std::nullopt,
     "/home/u/.local/share/zintra"},
    {"EmptyDataHomeFallsBackToHome", "", "/home/u", std::nullopt, "/home/u/.local/share/zintra"},
    {"RelativeDataHomeIsIgnored", "xdg", "/home/u", std::nullopt, "/home/u/.local/share/zintra"},
    {"NoHomeAtAll", nullptr, nullptr, std::nullopt, std::nullopt},
    {"NoHomeButOverride", nullptr, nullptr, "/d", "/d"},
};

class DataDirectoryTest : public testing::TestWithParam<Case> {};

TEST_P(DataDirectoryTest, Resolves) {
    const Case& c = GetParam();
    ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(ResolveDataDirectory(c.override), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataDirectoryTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFilePathTest, IsSettingsDbInsideTheDirectory) {
    EXPECT_EQ(SettingsFilePath("/home/u/.local/share/zintra"),
              std::filesystem::path("/home/u/.local/share/zintra/settings.db"));
}

}  // namespace
}  // namespace engine
