#include "platform/services/SystemExternalApps.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/Log.h"

extern char** environ;

namespace engine {
namespace {

// The opener may live as long as the browser it starts; a thread of its own
// waits for it so that it never stays behind as a zombie, without a signal
// handler that would take other children's exit codes away.
void ReapWhenDone(pid_t child) {
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

void SystemExternalApps::OpenInBrowser(const std::string& url, const BrowserOptions& /*options*/) {
    Spawn(url);
}

void SystemExternalApps::OpenUrl(const std::string& url) {
    Spawn(url);
}

// An argument vector and no shell: the URL reaches the opener as one word,
// whatever characters it holds.
void SystemExternalApps::Spawn(const std::string& url) {
    if (url.empty() || url.front() == '-') {
        Log::Error("Not a link to open: \"" + url + "\"");
        return;
    }
    std::string program = opener_;
    std::string argument = url;
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Error("Could not start " + opener_ + " for " + url + ": " + std::strerror(error));
        return;
    }
    ReapWhenDone(child);
}

}  // namespace engine
