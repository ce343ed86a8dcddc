/*
 * Launches the zintra-stats executable for tests and hands back its output and exit status.
 * RunStats starts a process and returns without waiting, and WaitExit collects its end.
 * ServerProcess builds on both: it learns the port by polling the log file the server writes to.
 */
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace stats::testing_support {

// Runs zintra-stats with the given arguments, its output in a file.
inline int RunStats(const std::vector<std::string>& arguments, const std::string& output) {
    std::vector<std::string> words = {ZINTRA_STATS_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        // These pointers lead into the strings of words, which must stay unchanged until
        // posix_spawn has returned.
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // File actions run in the order added: stdout is opened on the file first, then stderr becomes
    // a copy of it. Swapped, stderr would keep the test's own stream.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

inline int WaitExit(int pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as empty text, so polling a log that does not exist yet
    // just finds no port.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A "zintra-stats serve" process on a free port, stopped with SIGTERM when
// the object goes.
class ServerProcess {
public:
    ServerProcess(const std::vector<std::string>& storage, const std::string& log) : log_(log) {
        // Port 0 lets the system pick a free port, so servers running side by side do not collide.
        std::vector<std::string> arguments = {"serve", "--port", "0"};
        arguments.insert(arguments.end(), storage.begin(), storage.end());
        pid_ = RunStats(arguments, log_);
        // The server logs its port once it listens; the wait gives up after a while.
        for (int attempt = 0; attempt < 1000 && port_ == 0 && pid_ > 0; ++attempt) {
            // Up to 1000 tries with 10 ms pauses, about ten seconds. If the line never appears
            // port_ stays 0, which callers must check.
            port_ = ListeningPort(ReadFile(log_));
            if (port_ == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    std::string Log() const { return ReadFile(log_); }

    // Stops it as an operator would; its exit status.
    int Stop() {
        // Lets the destructor follow an explicit Stop() and returns the stored status again. It
        // also keeps -1 from kill, where it would mean every process the caller may signal.
        if (pid_ <= 0) {
            return exitStatus_;
        }
        kill(pid_, SIGTERM);
        exitStatus_ = WaitExit(pid_);
        pid_ = -1;
        return exitStatus_;
    }

private:
    static int ListeningPort(const std::string& log) {
        const std::string line = "listening on http://127.0.0.1:";
        const auto found = log.find(line);
        // atoi stops at the first character that is no digit, so a line ending in :40123 gives
        // 40123.
        return found == std::string::npos ? 0 : std::atoi(log.c_str() + found + line.size());
    }

    std::string log_;
    int pid_ = -1;
    int port_ = 0;
    int exitStatus_ = -1;
};

}  // namespace stats::testing_support
