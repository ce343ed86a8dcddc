#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/LoopbackListener.h"

namespace testsupport {

// A small HTTP server on 127.0.0.1, on a port the system picks, that answers
// each path as its table of behaviours says: well, badly, slowly or never.
class FakeWebServer {
public:
    struct Behaviour {
        enum class Kind {
            // The status, the extra header lines and the body, at once.
            Answer,
            // A 200 head announcing a long body, then one byte of it a second.
            Trickle,
            // Reads the request and never answers.
            Silent,
        };
        Kind kind = Kind::Answer;
        int status = 200;
        // Extra header lines, each ending in "\r\n".
        std::string headers;
        std::string body;
    };
    static Behaviour Answer(int status, std::string body, std::string headers = {}) {
        return {Behaviour::Kind::Answer, status, std::move(headers), std::move(body)};
    }
    static Behaviour Trickle() { return {Behaviour::Kind::Trickle}; }
    static Behaviour Silent() { return {Behaviour::Kind::Silent}; }

    // One request as it arrived: the request line with the headers, and the body.
    struct Request {
        std::string head;
        std::string body;
    };

    // Paths outside the table are answered with a 404.
    explicit FakeWebServer(std::map<std::string, Behaviour> behaviours)
        : behaviours_(std::move(behaviours)) {}

    bool Listening() const { return listener_.Listening(); }
    int Port() const { return listener_.Port(); }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(Port()) + path;
    }
    std::vector<Request> Received() const {
        const std::lock_guard lock(mutex_);
        return received_;
    }

private:
    void Serve(int client) {
        Request request;
        if (!ReadRequest(client, request)) {
            // Not HTTP (a TLS greeting, say): a plain answer it cannot take.
            SendAll(client, "HTTP/1.1 400 Fake\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            received_.push_back(request);
        }
        const auto row = behaviours_.find(PathOf(request.head));
        const Behaviour behaviour = row != behaviours_.end() ? row->second : Answer(404, "");
        switch (behaviour.kind) {
            case Behaviour::Kind::Answer:
                SendAll(client,
                        "HTTP/1.1 " + std::to_string(behaviour.status) +
                            " Fake\r\nContent-Length: " + std::to_string(behaviour.body.size()) +
                            "\r\n" + behaviour.headers + "Connection: close\r\n\r\n" +
                            behaviour.body);
                break;
            case Behaviour::Kind::Trickle:
                if (SendAll(client, "HTTP/1.1 200 Fake\r\nContent-Length: 100000\r\n\r\n")) {
                    while (SendAll(client, "x") && StaysOpenFor(client, 1000)) {
                    }
                }
                break;
            case Behaviour::Kind::Silent:
                while (StaysOpenFor(client, 1000)) {
                }
                break;
        }
    }

    static std::string PathOf(const std::string& head) {
        const auto start = head.find(' ');
        const auto end = head.find_first_of(" ?", start + 1);
        return start == std::string::npos ? "" : head.substr(start + 1, end - start - 1);
    }

    static std::size_t ContentLength(const std::string& head) {
        std::string lower = head;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto at = lower.find("\r\ncontent-length:");
        return at == std::string::npos ? 0 : std::stoul(lower.substr(at + 17));
    }

    // The head up to its blank line and the body its length announces; false
    // when the peer closes first or sends something other than HTTP.
    bool ReadRequest(int client, Request& request) {
        std::string data;
        std::size_t headEnd = std::string::npos;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive(client, data) || !std::isupper(static_cast<unsigned char>(data[0]))) {
                return false;
            }
        }
        request.head = data.substr(0, headEnd);
        const std::size_t length = ContentLength(request.head);
        while (data.size() < headEnd + 4 + length) {
            if (!Receive(client, data)) {
                return false;
            }
        }
        request.body = data.substr(headEnd + 4, length);
        return true;
    }

    // Appends what arrives next; false when the peer closed or the server stops.
    bool Receive(int client, std::string& data) {
        while (!listener_.Stopping()) {
            pollfd waiting{client, POLLIN, 0};
            if (poll(&waiting, 1, LoopbackListener::kSliceMilliseconds) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t read = recv(client, buffer, sizeof buffer, 0);
            if (read <= 0) {
                return false;
            }
            data.append(buffer, static_cast<std::size_t>(read));
            return true;
        }
        return false;
    }

    // Waits that long; false as soon as the peer closes or the server stops.
    bool StaysOpenFor(int client, int milliseconds) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < until) {
            if (listener_.Stopping()) {
                return false;
            }
            pollfd waiting{client, POLLIN, 0};
            if (poll(&waiting, 1, LoopbackListener::kSliceMilliseconds) > 0) {
                char ignored[512];
                const ssize_t read = recv(client, ignored, sizeof ignored, MSG_DONTWAIT);
                if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    return false;
                }
            }
        }
        return true;
    }

    // False when the peer stopped taking data or the server stops.
    bool SendAll(int client, const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size() && !listener_.Stopping()) {
            pollfd waiting{client, POLLOUT, 0};
            if (poll(&waiting, 1, LoopbackListener::kSliceMilliseconds) <= 0) {
                continue;
            }
            const ssize_t wrote =
                send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (wrote < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                return false;
            }
            sent += static_cast<std::size_t>(std::max<ssize_t>(wrote, 0));
        }
        return sent == data.size();
    }

    const std::map<std::string, Behaviour> behaviours_;
    mutable std::mutex mutex_;
    std::vector<Request> received_;
    LoopbackListener listener_{[this](int client) { Serve(client); }};
};

// A loopback port that refuses connections: bound, never listening, and kept
// so for as long as the object lives so that no one else takes it.
class ClosedPort {
public:
    ClosedPort() {
        socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (socket_ >= 0 && bind(socket_, generic, sizeof address) == 0 &&
            getsockname(socket_, generic, &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~ClosedPort() {
        if (socket_ >= 0) {
            close(socket_);
        }
    }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
