#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>

namespace stats::testing_support {

// A plain TCP connection to a local port, for requests no HTTP client would
// send: truncated, stalled or malformed ones.
class RawConnection {
public:
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ =
            ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        // Long enough for any answer; the tests never wait for it to pass.
        timeval timeout{30, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    }
    ~RawConnection() { ::close(socket_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return connected_; }

    void Send(const std::string& bytes) {
        ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // No more bytes will come from this side.
    void EndSending() { ::shutdown(socket_, SHUT_WR); }

    // Everything the server sends until it closes the connection.
    std::string ReadToEnd() {
        std::string received;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::recv(socket_, buffer, sizeof(buffer), 0)) > 0) {
            received.append(buffer, static_cast<std::size_t>(got));
        }
        return received;
    }

private:
    int socket_;
    bool connected_ = false;
};

// The status code of the first answer in what a server sent, 0 when none.
inline int FirstStatus(const std::string& received) {
    if (!received.starts_with("HTTP/1.1 ") || received.size() < 12) {
        return 0;
    }
    return std::stoi(received.substr(9, 3));
}

}  // namespace stats::testing_support
