// 200 files of 20 KB from the content server on loopback: plain libcurl multi against the engine's client.
// The engine's client is polled once per frame; with no frame-rate cap the frames follow each other at once,
// which measures what the client itself costs. The 60 fps case shows what a paced app sees.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content_server/ContentServer.h"
#include "engine/core/World.h"
#include "engine/net/CurlMulti.h"
#include "engine/net/HttpClient.h"

namespace {

// Times the same batch of small downloads through two clients that share one lazily built fixture
// of files, server and URLs. The plain case drives libcurl's multi interface directly. Both engine
// cases go through RunEngine and differ only in the frame rate their world is given. Each
// iteration starts the whole batch, waits for it to drain and then checks the body sizes, so a
// failed transfer is reported as an error.
constexpr int kFiles = 200;
constexpr std::size_t kFileSize = 20 * 1024;

// One served folder and server for the whole program.
class Fixture {
public:
    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in the buffer it is given, so the pattern must be a mutable
        // string and holds the real folder name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        for (int i = 0; i < kFiles; ++i) {
            std::ofstream(root_ / Name(i), std::ios::binary) << std::string(kFileSize, static_cast<char>('a' + i % 26));
            urls_.push_back("");
        }
        server_ = std::make_unique<contentserver::ContentServer>(root_);
        if (!server_->Start()) std::abort();
        // The URLs are filled in only once Start has succeeded; until then the vector holds 200
        // empty placeholders.
        for (int i = 0; i < kFiles; ++i) urls_[i] = server_->Url(Name(i));
    }
    ~Fixture() {
        // The server goes first, so it is no longer serving from the folder when the files are
        // deleted. The error code overload keeps a failed delete from throwing out of the
        // destructor.
        server_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::vector<std::string>& Urls() const { return urls_; }

private:
    static std::string Name(int i) { return "file" + std::to_string(i) + ".bin"; }

    std::filesystem::path root_;
    std::unique_ptr<contentserver::ContentServer> server_;
    std::vector<std::string> urls_;
};

Fixture& Files() {
    static Fixture fixture;
    return fixture;
}

// libcurl's write callback: a body may arrive in several pieces, each appended to the vector
// passed as user. Returning anything but the full byte count would make libcurl abort the
// transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<std::vector<char>*>(user);
    body.insert(body.end(), data, data + size * count);
    return size * count;
}

void BM_DownloadPlainCurl(benchmark::State& state) {
    const auto& urls = Files().Urls();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    // The same per-host connection limit as the engine's default, so that neither client gains by
    // opening more.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, engine::CurlMulti::kDefaultMaxHostConnections);
    for (auto _ : state) {
        // Sized up front, because every easy handle keeps a pointer to its own element; growing
        // the vector later would leave those pointers dangling.
        std::vector<std::vector<char>> bodies(urls.size());
        std::vector<CURL*> handles;
        for (std::size_t i = 0; i < urls.size(); ++i) {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, urls[i].c_str());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies[i]);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_multi_add_handle(multi, easy);
            handles.push_back(easy);
        }
        // Starts at 1 only to enter the loop; curl_multi_perform then writes the real number of
        // unfinished transfers. The poll sleeps until there is socket activity, for 100 ms at
        // most.
        int running = 1;
        while (running > 0) {
            curl_multi_perform(multi, &running);
            if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        for (CURL* easy : handles) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        for (const auto& body : bodies) {
            if (body.size() != kFileSize) state.SkipWithError("short body");
        }
    }
    curl_multi_cleanup(multi);
    // 200 files of 20,480 bytes make 4,096,000 bytes per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFiles *
                            static_cast<std::int64_t>(kFileSize));
}

void RunEngine(benchmark::State& state, engine::World& world) {
    const auto& urls = Files().Urls();
    auto& client = world.Service<engine::HttpClient>();
    for (auto _ : state) {
        std::vector<std::shared_ptr<engine::HttpRequest>> requests;
        requests.reserve(urls.size());
        for (const auto& url : urls) requests.push_back(client.Get(url));
        while (client.ActiveCount() > 0) world.Step();
        for (const auto& request : requests) {
            if (!request->Succeeded() || request->Body().size() != kFileSize) state.SkipWithError("failed request");
        }
    }
    // Shows the cost of pacing: 30 frames at 60 fps, for example, would be about half a second.
    state.counters["frames/iteration"] = benchmark::Counter(static_cast<double>(world.GetClock().FrameCount()) /
                                                            static_cast<double>(state.iterations()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFiles *
                            static_cast<std::int64_t>(kFileSize));
}

void BM_DownloadEngine(benchmark::State& state) {
    engine::World world(engine::Clock::Mode::Realtime);
    world.GetClock().SetTargetFrameRate(0);
    RunEngine(state, world);
}

void BM_DownloadEngineAt60Fps(benchmark::State& state) {
    engine::World world(engine::Clock::Mode::Realtime);
    world.GetClock().SetTargetFrameRate(60);
    RunEngine(state, world);
}

// Wall-clock time is used because waiting on sockets or for the next frame takes hardly any CPU
// time.
BENCHMARK(BM_DownloadPlainCurl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadEngine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadEngineAt60Fps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
