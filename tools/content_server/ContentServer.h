#pragma once

// Content server: a static HTTP server (cpp-httplib, TCP_NODELAY) that serves one folder on 127.0.0.1 at
// a chosen or free port, for development runs and tests. Faults can be injected per path (404, 500, a body
// that stalls half-way, a body cut short, a body sent one byte every half second) or for the whole port (connections
// refused, connections that never complete), and every request is logged. Not for the open internet: no TLS, no
// listing, no uploads. The program (content_server --help) reads its switches from the command line; the library reads
// none.

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace contentserver {

class ContentServer {
public:
    enum class Fault { None, NotFound, ServerError, Stall, Truncate, Trickle };
    static constexpr int kTrickleMilliseconds = 500;
    enum class Connect { Serve, Refuse, Hang };
    struct Request {
        std::string method;
        std::string path;
        int status;
    };
    static constexpr std::string_view kEveryPath = "*";

    explicit ContentServer(std::filesystem::path root);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Port 0 picks a free port. False (with a log line) when the port cannot be had.
    bool Start(int port = 0, Connect connect = Connect::Serve);
    void Stop();  // also releases stalled answers
    bool Running() const;
    int Port() const;
    // "http://127.0.0.1:PORT/" followed by the path.
    std::string Url(std::string_view path = "") const;

    // A fault for one request path ("/a/b.json") or for kEveryPath; Fault::None removes it.
    void SetFault(std::string path, Fault fault);
    void ClearFaults();
    // Answers the path with 302 and this Location (a path on this server or a whole URL).
    void SetRedirect(std::string path, std::string location);

    std::vector<Request> RequestLog() const;
    void ClearRequestLog();
    // Also prints one line per request ("GET /a.json 200"); null stops printing.
    void SetLogStream(std::ostream* out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace contentserver
