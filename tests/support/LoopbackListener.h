#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace testsupport {

// Accepts connections on 127.0.0.1, on a port the system picks, and serves
// each on a thread of its own, so that a held connection holds no other.
// Going away, it stops accepting and waits for every handler, which watches
// Stopping() to end early; an owner declares it last, so that the handlers
// end before anything they use.
class LoopbackListener {
public:
    using Handler = std::function<void(int client)>;

    explicit LoopbackListener(Handler handler) : handler_(std::move(handler)) {
        socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (socket_ < 0 || bind(socket_, generic, sizeof address) != 0 ||
            listen(socket_, 64) != 0 || getsockname(socket_, generic, &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { AcceptUntilStopped(); });
    }
    ~LoopbackListener() {
        stop_ = true;
        if (acceptor_.joinable()) {
            acceptor_.join();
        }
        for (std::thread& connection : connections_) {
            connection.join();
        }
        if (socket_ >= 0) {
            close(socket_);
        }
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    bool Listening() const { return port_ != 0; }
    int Port() const { return port_; }
    bool Stopping() const { return stop_; }

    // How long a handler's waits last before it looks at Stopping() again.
    static constexpr int kSliceMilliseconds = 20;

private:
    void AcceptUntilStopped() {
        while (!stop_) {
            pollfd waiting{socket_, POLLIN, 0};
            if (poll(&waiting, 1, kSliceMilliseconds) <= 0) {
                continue;
            }
            const int client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                connections_.emplace_back([this, client] {
                    handler_(client);
                    close(client);
                });
            }
        }
    }

    Handler handler_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread acceptor_;
    // Only the accepting thread adds to it; joined after that thread ends.
    std::vector<std::thread> connections_;
};

}  // namespace testsupport
