/*
 * Both kinds share one bind to the loopback address and part after it: a refusing port stops
 * there, while a hanging one goes on to listen and connects to itself. Open begins with Close and
 * also ends with it on failure, so a false return leaves no descriptor held and Port at 0.
 */
#include "HangingListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace contentserver {
namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

HangingListener::~HangingListener() { Close(); }

bool HangingListener::Open(Kind kind, int port) {
    Close();
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return false;
    const int yes = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = Loopback(port);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        Close();
        return false;
    }
    // With port 0 the kernel picks the number during bind, so the address is read back; the filler
    // connects to it below.
    socklen_t length = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (kind == Kind::Refusing) return true;

    // A backlog of 0 holds one finished connection; the filler takes that place and is never accepted.
    if (::listen(socket_, 0) != 0) {
        Close();
        return false;
    }
    filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (filler_ < 0 || ::connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        Close();
        return false;
    }
    return true;
}

void HangingListener::Close() {
    // Swapping in -1 lets Close run again, as it does from the destructor, without closing a
    // descriptor twice.
    if (filler_ >= 0) ::close(std::exchange(filler_, -1));
    if (socket_ >= 0) ::close(std::exchange(socket_, -1));
    port_ = 0;
}

}  // namespace contentserver
