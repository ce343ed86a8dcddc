#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace benchsupport {

// Takes what is written to std::cout while it lives, so that the bot's result
// line stays out of the benchmark's table and can be checked.
class CapturedStdout {
public:
    CapturedStdout() : saved_(std::cout.rdbuf(sink_.rdbuf())) {}
    ~CapturedStdout() { std::cout.rdbuf(saved_); }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    std::string text() const { return sink_.str(); }

private:
    std::ostringstream sink_;
    std::streambuf* saved_;
};

}  // namespace benchsupport
