#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "server/GroupCommit.h"
#include "server/ValueBook.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace stats {

inline constexpr std::string_view kEndpointPath = "/brelo/php/zintra.php";
// Larger forms are refused from their Content-Length, before their body is read.
inline constexpr std::size_t kMaxFormBytes = 4096;

class ListeningServer;

struct HttpOptions {
    std::string host = "127.0.0.1";
    // 0 picks a free port.
    int port = 8765;
    // How long a connection may stay silent, in a request or between two.
    std::chrono::milliseconds readTimeout{5000};
    // Each open connection holds one worker, so a few slow clients leave the
    // others served.
    std::size_t workers = 256;
};

// The endpoint over HTTP: POST forms to the endpoint path, the info pages,
// and a 4xx for everything else it does not accept.
class HttpFront {
public:
    HttpFront(GroupCommit& counters, ValueBook& values, HttpOptions options);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Binds the listening socket; returns the port, or -1 when it cannot.
    int Bind();
    // Serves until Stop; every request being answered completes first.
    void Serve();
    // May be called from any thread, also before Serve has begun.
    void Stop();

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    GroupCommit& counters_;
    ValueBook& values_;
    HttpOptions options_;
    std::unique_ptr<ListeningServer> server_;
    std::atomic<bool> serving_ = false;
    std::atomic<bool> stopRequested_ = false;
};

}  // namespace stats
