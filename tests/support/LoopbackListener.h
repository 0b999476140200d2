#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

// A listening TCP socket on 127.0.0.1 at a free port the system picks; closed with the object. Tests
// that need answers no real server gives (silence, a lying header) build on it.
class LoopbackListener {
public:
    explicit LoopbackListener(int backlog = 8) {
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket_, backlog) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackListener() {
        if (socket_ >= 0) ::close(socket_);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // 0 when the socket could not be set up.
    int Port() const { return port_; }
    int Socket() const { return socket_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
