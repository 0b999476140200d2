/*
 * Covers two transfer cases that need a server with odd manners: a body far shorter than its
 * announced length, and bodies that drip in while another request queues for a connection. A raw
 * socket server runs beside the test with one accepting thread and one thread per connection. Its
 * destructor stops and joins them all, so a server must outlive the requests made to it. The first
 * test uses blocking calls, the second steps the world until the client is idle.
 */
#include "engine/net/CurlMulti.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackListener.h"
#include "WorldTest.h"
#include "engine/net/BlockingHttp.h"
#include "engine/net/HttpClient.h"

namespace {

using engine::HttpOptions;
using engine::HttpRequest;
using ErrorKind = engine::HttpRequest::ErrorKind;

// A loopback HTTP server that answers every request on a kept-alive connection with the same head and
// body, the body sent `chunk` bytes at a time with `pause` between: the answers the content server
// cannot give (a lying length, a slow but steady trickle).
class RawServer {
public:
    struct Answer {
        std::string head;  // status line and headers, without the blank line
        std::string body;
        std::size_t chunk = 0;  // 0: the body in one piece
        std::chrono::milliseconds pause{0};
        // Closing the connection is what makes a short body final; otherwise the client would go
        // on waiting for the announced rest.
        bool closeAfter = false;
    };

    explicit RawServer(Answer answer) : answer_(std::move(answer)) {
        // The thread starts in the constructor body, when every member it uses has been built,
        // including those declared after it. Port 0 is taken as a listener that did not open, and
        // then no thread runs.
        if (listener_.Port() != 0) acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    // The order matters: the acceptor is joined first so that connections_ can no longer grow
    // while its threads are joined. Those threads never take mutex_, so holding it here cannot
    // lock them out.
    ~RawServer() {
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        std::lock_guard lock(mutex_);
        for (auto& connection : connections_) connection.join();
    }
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    int Port() const { return listener_.Port(); }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(Port()) + path; }
    int Connections() const { return accepted_; }

private:
    // Waits for the socket to be readable, checking now and then whether the test is over.
    bool Readable(int fd) {
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            // Waiting in slices of 20 ms bounds how long an idle thread takes to notice stop_.
            const int ready = ::poll(&p, 1, 20);
            if (ready > 0) return true;
            if (ready < 0) return false;
        }
        return false;
    }
    void AcceptLoop() {
        while (Readable(listener_.Socket())) {
            const int fd = ::accept4(listener_.Socket(), nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++accepted_;
            std::lock_guard lock(mutex_);
            // The thread gets its own copy of fd and closes it when Serve returns, on whichever
            // path that happens.
            connections_.emplace_back([this, fd] {
                Serve(fd);
                ::close(fd);
            });
        }
    }
    bool Send(int fd, const char* data, std::size_t size) {
        while (size > 0) {
            // A send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns writing
            // to a closed connection into an error return instead of a signal that would end the
            // test process.
            const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            data += sent;
            size -= static_cast<std::size_t>(sent);
        }
        return true;
    }
    // Answers once per blank line received and ignores what was asked. Bytes stay in pending
    // between reads, because a request can arrive in pieces or several can arrive together.
    void Serve(int fd) {
        std::string pending;
        char buffer[4096];
        while (Readable(fd)) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            pending.append(buffer, static_cast<std::size_t>(got));
            for (auto end = pending.find("\r\n\r\n"); end != std::string::npos; end = pending.find("\r\n\r\n")) {
                pending.erase(0, end + 4);
                const std::string head = answer_.head + "\r\n\r\n";
                if (!Send(fd, head.data(), head.size())) return;
                // With an empty body this is 0, but the loop below then never runs, so it cannot
                // spin on a step of 0.
                const std::size_t chunk = answer_.chunk ? answer_.chunk : answer_.body.size();
                for (std::size_t at = 0; at < answer_.body.size() && !stop_; at += chunk) {
                    if (at > 0) std::this_thread::sleep_for(answer_.pause);
                    if (!Send(fd, answer_.body.data() + at, std::min(chunk, answer_.body.size() - at))) return;
                }
                if (answer_.closeAfter) return;
            }
        }
    }

    // Set before any thread starts and only read afterwards, so the threads share it without a
    // lock.
    Answer answer_;
    testsupport::LoopbackListener listener_{16};
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};

class CurlMultiTest : public testsupport::WorldTest {};

TEST_F(CurlMultiTest, AnAnnouncedLengthIsNoPromiseOfMemory) {
    struct Case {
        const char* name;
        const char* length;
        ErrorKind error;
    };
    // Two bytes are sent each time, so only the first row tells the truth; the others end as
    // network errors when the connection closes early.
    const Case kCases[] = {
        {"true length", "2", ErrorKind::None},
        {"a terabyte announced", "1000000000000", ErrorKind::Network},
        {"just below the largest length", "9223372036854775806", ErrorKind::Network},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        RawServer server({"HTTP/1.1 200 OK\r\nContent-Length: " + std::string(c.length) + "\r\nConnection: close", "hi",
                          0, std::chrono::milliseconds(0), true});
        ASSERT_NE(server.Port(), 0);
        auto request = engine::BlockingHttp::Get(server.Url("/big.bin"));
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), c.error) << request->ErrorText();
        EXPECT_EQ(request->Text(), "hi") << "the bytes that came are the body";
        // A buffer reserved from the announced length would exceed this bound of 1 GiB.
        EXPECT_LT(request->Body().capacity(), std::size_t{1} << 30);
    }
}

TEST_F(CurlMultiTest, RequestsQueuedForAConnectionDoNotTimeOutWhileOthersTrickle) {
    // Each body takes several stall time-outs to arrive but never pauses for one; the seventh request
    // waits for one of the six connections to the host.
    RawServer server({"HTTP/1.1 200 OK\r\nContent-Length: 8", "abcdefgh", 1, std::chrono::milliseconds(120), false});
    ASSERT_NE(server.Port(), 0);
    HttpOptions options;
    // Seven pauses of 120 ms make a body last about 840 ms, well past 0.3 seconds, though no
    // single gap reaches it. The queued request waits longer than its connect limit too, so time
    // spent in the queue must not count.
    options.connectTimeout = 0.3;
    options.stallTimeout = 0.3;
    auto& client = world.Service<engine::HttpClient>();
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < static_cast<int>(engine::CurlMulti::kDefaultMaxHostConnections) + 1; ++i)
        requests.push_back(client.Get(server.Url("/drip" + std::to_string(i) + ".txt"), options));
    // The cap on frames makes a stuck transfer fail the test instead of hanging it.
    for (int frame = 0; frame < 1200 && client.ActiveCount() > 0; ++frame) Step();
    ASSERT_EQ(client.ActiveCount(), 0u);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_TRUE(requests[i]->Succeeded()) << i << ": " << requests[i]->ErrorText();
        EXPECT_EQ(requests[i]->Text(), "abcdefgh") << i;
    }
    EXPECT_LE(server.Connections(), static_cast<int>(engine::CurlMulti::kDefaultMaxHostConnections))
        << "the last request was meant to wait for a connection";
}

}  // namespace
