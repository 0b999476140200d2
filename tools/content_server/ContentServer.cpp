#include "ContentServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "HangingListener.h"
#include "engine/core/Log.h"
#include "engine/files/SafePath.h"

namespace contentserver {
namespace {

struct MimeType {
    std::string_view extension;
    std::string_view type;
};
constexpr MimeType kMimeTypes[] = {
    {".json", "application/json"}, {".txt", "text/plain"}, {".png", "image/png"}, {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},       {".mp3", "audio/mpeg"}, {".ogg", "audio/ogg"}, {".wav", "audio/wav"},
    {".mp4", "video/mp4"},         {".html", "text/html"}, {".csv", "text/csv"},
};

// The extension is compared with its dot and in its exact case, so ".PNG" is sent as
// application/octet-stream.
std::string MimeOf(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    const auto* found = std::find_if(std::begin(kMimeTypes), std::end(kMimeTypes),
                                     [&](const MimeType& m) { return m.extension == extension; });
    return std::string(found != std::end(kMimeTypes) ? found->type : "application/octet-stream");
}

// A stalled answer waits at most this long, so a forgotten server never hangs a test run for good.
constexpr auto kLongestStall = std::chrono::seconds(60);
// A stalled or trickling answer holds its thread the whole time, so there must be enough of them
// to serve other requests meanwhile.
constexpr int kWorkerThreads = 16;
// Stop waits for idle kept-alive connections to time out, so keep that short; clients reconnect.
constexpr time_t kKeepAliveSeconds = 1;

}  // namespace

struct ContentServer::Impl {
    std::filesystem::path root;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    HangingListener listener;
    int port = 0;

    // Guards the members below it. Those above are used without it, so Start and Stop must not run
    // at the same time as each other.
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    // Keys are compared with the request's path as it stands, so they need the leading slash. The
    // same holds for `redirects`.
    std::map<std::string, Fault, std::less<>> faults;
    std::map<std::string, std::string, std::less<>> redirects;
    std::vector<Request> log;
    std::ostream* logStream = nullptr;

    Fault FaultFor(const std::string& path) {
        std::lock_guard lock(mutex);
        // A path's own fault wins over the one for every path. As SetFault erases an entry rather
        // than storing None, a single path cannot be exempted from the general fault.
        if (auto it = faults.find(path); it != faults.end()) return it->second;
        if (auto it = faults.find(kEveryPath); it != faults.end()) return it->second;
        return Fault::None;
    }

    void Note(const httplib::Request& request, int status) {
        std::lock_guard lock(mutex);
        log.push_back(Request{request.method, request.path, status});
        // std::endl flushes, so whoever follows the stream sees each request at once.
        if (logStream) *logStream << request.method << ' ' << request.path << ' ' << status << std::endl;
    }

    // The first half of the body, then nothing until the server stops.
    bool Stall(std::shared_ptr<std::string> body, std::size_t offset, httplib::DataSink& sink) {
        // Of 1000 bytes 500 are sent. Returning false makes the library drop the connection, so
        // the client gets less than the announced length.
        if (offset == 0 && !sink.write(body->data(), body->size() / 2)) return false;
        std::unique_lock lock(mutex);
        // Waiting releases the mutex, so other requests go on. The predicate also catches a stop
        // that came before the wait began.
        released.wait_for(lock, kLongestStall, [&] { return stopping; });
        return false;
    }

    // One byte, then a pause; the headers went out at once.
    bool Trickle(const std::shared_ptr<std::string>& body, std::size_t offset, httplib::DataSink& sink) {
        {
            // The inner block gives the mutex back before the write, which may block on a slow
            // client.
            std::unique_lock lock(mutex);
            if (released.wait_for(lock, std::chrono::milliseconds(kTrickleMilliseconds), [&] { return stopping; }))
                return false;
        }
        // The library calls again with the offset moved on by one until the whole body is sent, so
        // 100 bytes take 100 pauses.
        return sink.write(body->data() + offset, 1);
    }

    std::string RedirectFor(const std::string& path) {
        std::lock_guard lock(mutex);
        auto it = redirects.find(path);
        return it == redirects.end() ? std::string() : it->second;
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        if (std::string location = RedirectFor(request.path); !location.empty()) {
            response.set_redirect(location, 302);
            Note(request, 302);
            return;
        }
        const Fault fault = FaultFor(request.path);
        if (fault == Fault::NotFound || fault == Fault::ServerError) {
            response.status = fault == Fault::NotFound ? 404 : 500;
            response.set_content(fault == Fault::NotFound ? "not found" : "server error", "text/plain");
            Note(request, response.status);
            return;
        }
        // Without its leading slash the path is relative to the root. When Join yields no path the
        // answer is 404, just as for a folder or a missing file.
        auto path = engine::SafePath::Join(root, std::string_view(request.path).substr(1));
        std::error_code error;
        std::ifstream in;
        if (path && std::filesystem::is_regular_file(*path, error)) in.open(*path, std::ios::binary);
        if (!in.is_open()) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            Note(request, 404);
            return;
        }
        // Shared, because the content providers below run after Serve has returned and still need
        // the bytes.
        auto body =
            std::make_shared<std::string>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (fault == Fault::None) {
            // The status is left to the library, which answers a Range request with 206 and the part asked
            // for (416 for a range outside the file), so a streamed video seeks.
            Note(request, request.ranges.empty() ? 200 : 206);
            response.set_content(*body, MimeOf(*path));
            return;
        }
        // The remaining faults begin as a normal answer with the full length in its headers; only
        // the body goes wrong.
        response.status = 200;
        Note(request, 200);
        if (fault == Fault::Stall) {
            response.set_content_provider(body->size(), MimeOf(*path),
                                          [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              return Stall(body, offset, sink);
                                          });
        } else if (fault == Fault::Trickle) {
            response.set_content_provider(body->size(), MimeOf(*path),
                                          [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              return Trickle(body, offset, sink);
                                          });
        } else if (fault == Fault::Truncate) {
            // Announces the whole length, sends half and closes the connection.
            response.set_content_provider(body->size(), MimeOf(*path),
                                          [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset == 0) sink.write(body->data(), body->size() / 2);
                                              return false;
                                          });
        } else {
            response.set_content(*body, MimeOf(*path));
        }
    }
};

ContentServer::ContentServer(std::filesystem::path root) : impl_(std::make_unique<Impl>()) {
    impl_->root = std::move(root);
}

ContentServer::~ContentServer() { Stop(); }

// Stops whatever ran before, so it can be called again to change the port or the kind. False means
// nothing is listening.
bool ContentServer::Start(int port, Connect connect) {
    Stop();
    {
        std::lock_guard lock(impl_->mutex);
        // Stop leaves the flag set; without this reset a stalled or trickling answer would end at
        // once.
        impl_->stopping = false;
    }
    if (connect != Connect::Serve) {
        const auto kind = connect == Connect::Refuse ? HangingListener::Kind::Refusing : HangingListener::Kind::Hanging;
        if (!impl_->listener.Open(kind, port)) {
            engine::Log::Error("[content_server] cannot open port " + std::to_string(port));
            return false;
        }
        // The port is kept in this mode too, so Running and Url work as they do for the real
        // server.
        impl_->port = impl_->listener.Port();
        return true;
    }

    auto server = std::make_unique<httplib::Server>();
    // The library takes ownership of the pool and deletes it.
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(100000);
    server->set_keep_alive_timeout(kKeepAliveSeconds);
    server->Get("/.*", [this](const httplib::Request& request, httplib::Response& response) {
        impl_->Serve(request, response);
    });
    // Binding happens here rather than on the thread, so a taken port is reported by Start and a
    // port of 0 is already replaced by the one the system chose.
    const int bound =
        port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        engine::Log::Error("[content_server] cannot listen on 127.0.0.1:" + std::to_string(port));
        return false;
    }
    impl_->port = bound;
    impl_->server = std::move(server);
    // The thread borrows the server; Stop joins it before the server is destroyed.
    impl_->thread = std::thread([server = impl_->server.get()] { server->listen_after_bind(); });
    // Gives the thread up to 2000 naps of a millisecond, about two seconds, to start listening.
    for (int i = 0; i < 2000 && !impl_->server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void ContentServer::Stop() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex, so a handler that has just checked the flag cannot miss the
        // wake-up. Without the wake-up the join below could wait a whole kLongestStall for a
        // stalled answer.
        impl_->stopping = true;
    }
    impl_->released.notify_all();
    if (impl_->server) {
        impl_->server->stop();
        if (impl_->thread.joinable()) impl_->thread.join();
        impl_->server.reset();
    }
    impl_->listener.Close();
    // Faults, redirects and the log are kept, so they carry over to the next Start. Calling Stop
    // again does no harm.
    impl_->port = 0;
}

bool ContentServer::Running() const { return impl_->port != 0; }

int ContentServer::Port() const { return impl_->port; }

// "a.json" and "/a.json" give the same URL. It holds the current port, so build it anew after a
// restart on port 0.
std::string ContentServer::Url(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/" + std::string(path);
}

// Counts from the next request on; one already being answered keeps the fault it looked up.
void ContentServer::SetFault(std::string path, Fault fault) {
    std::lock_guard lock(impl_->mutex);
    if (fault == Fault::None)
        impl_->faults.erase(path);
    else
        impl_->faults[std::move(path)] = fault;
}

void ContentServer::ClearFaults() {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.clear();
    impl_->redirects.clear();
}

// An empty location works like no redirect, since Serve tests for an empty string.
void ContentServer::SetRedirect(std::string path, std::string location) {
    std::lock_guard lock(impl_->mutex);
    impl_->redirects[std::move(path)] = std::move(location);
}

std::vector<ContentServer::Request> ContentServer::RequestLog() const {
    std::lock_guard lock(impl_->mutex);
    // A copy made under the lock, so the caller can go through it while requests keep coming in.
    return impl_->log;
}

void ContentServer::ClearRequestLog() {
    std::lock_guard lock(impl_->mutex);
    impl_->log.clear();
}

// The stream is borrowed and written from the handler threads, so it must outlive its use here;
// null turns the output off.
void ContentServer::SetLogStream(std::ostream* out) {
    std::lock_guard lock(impl_->mutex);
    impl_->logStream = out;
}

}  // namespace contentserver
