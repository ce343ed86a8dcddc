#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/services/SystemExternalApps.h"
#include "support/LogCapture.h"

namespace {

// Children of this process, running or ended but never waited for.
int Children() {
    int children = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
            continue;
        }
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        long parent = 0;
        rest >> state >> parent;
        children += parent == getpid();
    }
    return children;
}

// Never the real opener: `true` stands in for it, ending at once.
TEST(SystemExternalAppsTest, AnOpenedLinksProgramIsReapedWhenItEnds) {
    testsupport::LogCapture log;
    engine::SystemExternalApps apps("true");
    apps.OpenUrl("mailto:someone@example.org");
    apps.OpenInBrowser("https://example.org/a b;$(touch x)", {});

    // A zombie would stay a child for good; a reaped one leaves the list.
    for (int tries = 0; tries < 500 && Children() > 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Children(), 0);
    EXPECT_TRUE(log.errors.empty());
}

TEST(SystemExternalAppsTest, AProgramThatCannotStartIsOneErrorLine) {
    testsupport::LogCapture log;
    engine::SystemExternalApps apps("zintra-no-such-opener");
    apps.OpenUrl("https://example.org/");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors.front().find("zintra-no-such-opener"), std::string::npos);
}

TEST(SystemExternalAppsTest, ALinkThatReadsAsAnOptionIsRefused) {
    testsupport::LogCapture log;
    engine::SystemExternalApps apps("zintra-no-such-opener");
    apps.OpenUrl("--help");
    apps.OpenUrl("");
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.HasError("Not a link to open"));
}

}  // namespace
