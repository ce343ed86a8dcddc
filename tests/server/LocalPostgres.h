/*
 * Gives a test a throwaway PostgreSQL server by way of a shell script: the constructor runs its
 * start command and takes the first line printed as the connection URL, and the destructor runs
 * its stop command. Both pass the path of directory_, which is what ties the two runs together.
 */
#pragma once

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/TempDirectory.h"

namespace stats::testing_support {

// A PostgreSQL server of the test's own, started by local_postgres.sh and
// stopped when the object goes. Url() is empty when it could not start;
// Reason() then says why.
class LocalPostgres {
public:
    LocalPostgres() {
        const auto errors = directory_.Path().string() + ".errors";
        const std::string command = std::string("bash ") + ZINTRA_LOCAL_POSTGRES + " start " +
                                    directory_.Path().string() + " 2>" + errors;
        if (FILE* output = popen(command.c_str(), "r")) {
            char line[512] = {};
            if (std::fgets(line, sizeof(line), output)) {
                url_ = line;
                while (!url_.empty() && (url_.back() == '\n' || url_.back() == '\r')) {
                    url_.pop_back();
                }
            }
            // pclose waits for the script to end. A URL printed before a failing exit is dropped,
            // so a non-empty Url() means the start succeeded.
            if (pclose(output) != 0) {
                url_.clear();
            }
        }
        std::ifstream reasonFile(errors);
        std::stringstream reason;
        reason << reasonFile.rdbuf();
        reason_ = reason.str();
        std::remove(errors.c_str());
    }
    ~LocalPostgres() {
        // Runs after a failed start too. directory_ is destroyed only after this body, so its path
        // can still be used here.
        const std::string command =
            std::string("bash ") + ZINTRA_LOCAL_POSTGRES + " stop " + directory_.Path().string();
        std::system(command.c_str());
    }
    LocalPostgres(const LocalPostgres&) = delete;
    LocalPostgres& operator=(const LocalPostgres&) = delete;

    const std::string& Url() const { return url_; }
    const std::string& Reason() const { return reason_; }

private:
    test_support::TempDirectory directory_;
    std::string url_;
    std::string reason_;
};

}  // namespace stats::testing_support
