#pragma once

namespace contentserver {

// A loopback port that never completes a connection, for the client's connect faults. Refusing: the port is
// bound but not listening, so connecting fails at once. Hanging: the port listens with a full accept queue,
// so the kernel drops new connection attempts and the client waits until its connect time-out.
class HangingListener {
public:
    enum class Kind { Refusing, Hanging };

    HangingListener() = default;
    ~HangingListener();
    HangingListener(const HangingListener&) = delete;
    HangingListener& operator=(const HangingListener&) = delete;

    // Port 0 picks a free port. False when the port cannot be had.
    bool Open(Kind kind, int port);
    void Close();
    int Port() const { return port_; }

private:
    int socket_ = -1;
    int filler_ = -1;
    int port_ = 0;
};

}  // namespace contentserver
