#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/web/WebForm.h"

namespace engine {

// How one request ended. `done` turns true during a Poll of the service that
// sent it; the other members are final from then on.
struct WebResponse {
    bool done = false;
    // No answer: refused, unreachable, timed out, TLS refused, answer too long.
    bool networkError = false;
    // An answer with a status outside 200..299 (a redirect is not followed).
    bool httpError = false;
    long status = 0;
    // Set whenever one of the two errors is.
    std::string errorText;
    std::string body;

    bool Succeeded() const { return done && !networkError && !httpError; }
};

// Sends HTTP POSTs of URL-encoded forms. Everything runs on the main thread:
// Post returns at once and the engine calls Poll once per frame, which
// completes whatever has finished. Every request ends, at the latest as a
// network error after kTimeLimitSeconds.
class WebRequests {
public:
    static constexpr double kTimeLimitSeconds = 15;
    // A longer answer is a network error, and nothing beyond it is kept.
    static constexpr std::size_t kBodyLimitBytes = 4096;

    virtual ~WebRequests() = default;

    virtual std::shared_ptr<const WebResponse> Post(const std::string& url,
                                                    const WebForm& form) = 0;
    virtual void Poll() = 0;
    virtual std::size_t InFlight() const = 0;
    // Blocks until a request may have progressed or the seconds have passed;
    // for runs that wait for their answers between frames.
    virtual void WaitForActivity(double seconds) = 0;
};

}  // namespace engine
