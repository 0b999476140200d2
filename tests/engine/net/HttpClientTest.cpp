/*
 * Takes the client that runs inside a world through whole requests: plain answers, failures, time
 * limits, redirects, downloads, aborts and waiting coroutines. A test starts a request, steps the
 * world until it is done and reads the result from the shared request object. The world clock's
 * count of pending work is watched alongside, because a transfer has to hold it while it runs and
 * give it back however it ends. The content server supplies the faults, and file URLs take the
 * same route without it.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <iterator>

#include "ContentServerTest.h"
#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Wait.h"

namespace {

using contentserver::ContentServer;
using engine::HttpOptions;
using engine::HttpRequest;
using ErrorKind = engine::HttpRequest::ErrorKind;

// Reads in binary so that bytes can be compared exactly; a missing file gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// For requests that are meant to fail by waiting, so that each costs a fraction of a second.
HttpOptions ShortTimeouts() {
    HttpOptions options;
    options.connectTimeout = 0.3;
    options.stallTimeout = 0.3;
    return options;
}

class HttpClientTest : public testsupport::ContentServerTest {
protected:
    engine::HttpClient& Client() { return world.Service<engine::HttpClient>(); }
    // Steps the world until the request ends and hands the same request back for chaining. The
    // check is not fatal, so a request that never ends is still returned and the caller's own
    // checks run too.
    std::shared_ptr<HttpRequest> Finish(std::shared_ptr<HttpRequest> request) {
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); })) << request->Url();
        return request;
    }
    // The path goes in as it stands, so a caller has to percent-encode characters such as spaces.
    std::string FileUrl(const std::filesystem::path& path) { return "file://" + path.string(); }
};

TEST_F(HttpClientTest, GetReadsStatusAndBodyAndTheServerSeesOneRequest) {
    Serve("cfg/main.json", R"({"ver":3})");
    auto request = Finish(Client().Get(Url("/cfg/main.json")));
    EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), R"({"ver":3})");
    EXPECT_EQ(request->ExpectedBytes(), 9);
    EXPECT_DOUBLE_EQ(request->DownloadProgress(), 1.0);
    EXPECT_TRUE(request->ErrorText().empty());
    // Fatal, because the lines below index the first entry.
    ASSERT_EQ(server.RequestLog().size(), 1u);
    EXPECT_EQ(server.RequestLog()[0].method, "GET");
    EXPECT_EQ(server.RequestLog()[0].path, "/cfg/main.json");
}

TEST_F(HttpClientTest, HeadReadsStatusAndLengthButNoBody) {
    Serve("video.mp4", std::string(5000, 'v'));
    auto request = Finish(Client().Head(Url("/video.mp4")));
    EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_TRUE(request->Body().empty());
    // The length comes from the header alone: the answer to a HEAD announces the file's size
    // without sending it.
    EXPECT_EQ(request->ExpectedBytes(), 5000);
    EXPECT_EQ(server.RequestLog().at(0).method, "HEAD");
}

TEST_F(HttpClientTest, ManyParallelRequestsEachGetTheirOwnBody) {
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 20; ++i) {
        // Length and letter both depend on i, from 1000 times 'a' to 2900 times 't', so a swapped
        // or cut body cannot pass for the right one.
        Serve("f" + std::to_string(i) + ".txt", std::string(1000 + i * 100, static_cast<char>('a' + i)));
        requests.push_back(Client().Get(Url("/f" + std::to_string(i) + ".txt")));
    }
    ASSERT_TRUE(StepUntil([&] { return Client().ActiveCount() == 0; }));
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(requests[i]->Succeeded()) << i << ": " << requests[i]->ErrorText();
        EXPECT_EQ(requests[i]->Text(), std::string(1000 + i * 100, static_cast<char>('a' + i))) << i;
    }
}

TEST_F(HttpClientTest, ProgressIsUnknownBeforeTheAnswerThenFollowsTheBytesUntilAborted) {
    const std::size_t size = 200000;
    Serve("big.bin", std::string(size, 'x'));
    server.SetFault("/big.bin", ContentServer::Fault::Stall);  // half the body, then silence
    auto request = Client().Get(Url("/big.bin"));
    // A negative value says that the length is not known yet, while Progress reports the same
    // state as 0.
    EXPECT_LT(request->DownloadProgress(), 0.0);
    EXPECT_FLOAT_EQ(request->Progress(), 0.0f);
    // The server stops after 100000 of the 200000 bytes, which holds progress at exactly 0.5 while
    // it is checked.
    ASSERT_TRUE(StepUntil([&] { return request->DownloadedBytes() >= size / 2; }));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->ExpectedBytes(), static_cast<std::int64_t>(size));
    EXPECT_DOUBLE_EQ(request->DownloadProgress(), 0.5);
    EXPECT_FLOAT_EQ(request->Progress(), 0.5f);

    int doneCalls = 0;
    request->SetOnDone([&](const HttpRequest&) { ++doneCalls; });
    // Abort works at once: the request is done, the client idle and the pending work returned
    // before another frame runs.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ErrorKind::Aborted);
    EXPECT_FALSE(request->ErrorText().empty());
    EXPECT_EQ(Client().ActiveCount(), 0u);
    EXPECT_EQ(world.GetClock().PendingWork(), 0);
    request->Abort();  // a second abort changes nothing
    // Further frames give a late second callback the chance to show up in the count.
    Step(3);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(HttpClientTest, PendingWorkIsHeldExactlyWhileTransfersRun) {
    Serve("a.txt", "a");
    Serve("b.txt", "b");
    auto first = Client().Get(Url("/a.txt"));
    auto second = Client().Get(Url("/b.txt"));
    // The work is counted from the call to Get, before any frame has run, so a run that waits for
    // pending work cannot miss a request just started.
    EXPECT_EQ(world.GetClock().PendingWork(), 2);
    Finish(first);
    Finish(second);
    EXPECT_EQ(world.GetClock().PendingWork(), 0);
    second->Abort();  // already done: no effect on the count
    EXPECT_EQ(world.GetClock().PendingWork(), 0);
    EXPECT_TRUE(second->Succeeded());
}

// One row of the failure table. The prepare function runs inside the test body, when the fixture
// and its server exist, whereas the table itself is built before any test starts.
struct FaultCase {
    const char* name;
    std::function<std::string(testsupport::ContentServerTest&)> prepare;  // returns the URL to fetch
    ErrorKind error;
    long responseCode;
    const char* textPart;
    // GoogleTest finds this by argument lookup and prints the row's name in messages; without it
    // the row would appear as raw bytes.
    friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the server fixture with the parameter access that TEST_P needs.
class FaultTable : public HttpClientTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTable, MapsToItsErrorKindAndLogsOneLine) {
    testsupport::LogCapture log;
    const std::string url = GetParam().prepare(*this);
    auto request = Finish(Client().Get(url, ShortTimeouts()));
    EXPECT_EQ(request->Error(), GetParam().error) << request->ErrorText();
    // A network error can still carry a status: cut and stalled answers had already sent their
    // 200, while a refused connection leaves 0.
    EXPECT_EQ(request->ResponseCode(), GetParam().responseCode);
    EXPECT_NE(request->ErrorText().find(GetParam().textPart), std::string::npos) << request->ErrorText();
    EXPECT_EQ(log.Lines().size(), 1u) << "one log line per failure";
    EXPECT_EQ(world.GetClock().PendingWork(), 0);
}

// The file really is served, so a 404 from here comes from the fault and not from a missing file.
std::string FaultyFile(testsupport::ContentServerTest& t, ContentServer::Fault fault) {
    t.Serve("file.json", std::string(4000, 'j'));
    t.server.SetFault("/file.json", fault);
    return t.Url("/file.json");
}

std::string Restarted(testsupport::ContentServerTest& t, ContentServer::Connect connect) {
    EXPECT_TRUE(t.server.Start(0, connect));
    // Asked for after the restart, so that the URL names the server as it listens now.
    return t.Url("/file.json");
}

// Each text part is a fragment that the error message must contain; "rotocol" leaves out the first
// letter so that either case of it matches. The row names become test names, which GoogleTest
// limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTable,
    ::testing::Values(
        FaultCase{"NotFound", [](auto& t) { return FaultyFile(t, ContentServer::Fault::NotFound); }, ErrorKind::Http,
                  404, "404"},
        FaultCase{"ServerError", [](auto& t) { return FaultyFile(t, ContentServer::Fault::ServerError); },
                  ErrorKind::Http, 500, "500"},
        FaultCase{"MissingFile", [](auto& t) { return t.Url("/missing.json"); }, ErrorKind::Http, 404, "404"},
        FaultCase{"Truncated", [](auto& t) { return FaultyFile(t, ContentServer::Fault::Truncate); },
                  ErrorKind::Network, 200, "fewer bytes"},
        FaultCase{"Stalled", [](auto& t) { return FaultyFile(t, ContentServer::Fault::Stall); }, ErrorKind::Network,
                  200, "no data"},
        FaultCase{"Refused", [](auto& t) { return Restarted(t, ContentServer::Connect::Refuse); }, ErrorKind::Network,
                  0, "connect"},
        FaultCase{"ConnectHangs", [](auto& t) { return Restarted(t, ContentServer::Connect::Hang); },
                  ErrorKind::Network, 0, "no connection"},
        FaultCase{"MissingLocalFile", [](auto& t) { return "file://" + (t.data.Path() / "none.json").string(); },
                  ErrorKind::Network, 0, "file"},
        FaultCase{"UnsupportedScheme", [](auto&) { return std::string("ftp://127.0.0.1/x"); }, ErrorKind::Network, 0,
                  "rotocol"},
        FaultCase{"MalformedUrl", [](auto&) { return std::string("http://[::1"); }, ErrorKind::Network, 0, "URL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ATrickledAnswerEndsAtItsDeadlineThoughBytesKeepComing) {
    Serve("slow.json", std::string(100, 's'));
    server.SetFault("/slow.json", ContentServer::Fault::Trickle);
    HttpOptions options;
    options.stallTimeout = 2.0;  // a byte comes every half second, so the stall time-out never fires
    options.deadline = 1.0;
    const auto start = std::chrono::steady_clock::now();
    auto request = Finish(Client().Get(Url("/slow.json"), options));
    // The whole body would take far longer than the deadline of 1 second, so ending below 1.8
    // shows that the deadline cut it off. The bound also lies under the stall limit of 2 seconds.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.8);
    EXPECT_EQ(request->Error(), ErrorKind::Network);
    EXPECT_NE(request->ErrorText().find("not done within"), std::string::npos) << request->ErrorText();
    EXPECT_EQ(world.GetClock().PendingWork(), 0);
}

TEST_F(HttpClientTest, ARequestWithoutAUsableDeadlineTakesTheDefaultOne) {
    // NaN needs its own row because each ordered comparison with it is false, so a plain test for
    // values up to zero would let it through.
    for (double deadline :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        HttpOptions options;
        options.deadline = deadline;
        // The options are put right when the request is built, so nothing has to be sent to check
        // them.
        EXPECT_EQ(HttpRequest("http://127.0.0.1/x", HttpRequest::Method::Get, options).Options().deadline,
                  HttpOptions::kDefaultDeadline)
            << deadline;
    }
    HttpOptions shorter;
    shorter.deadline = 7.5;
    EXPECT_EQ(HttpRequest("http://127.0.0.1/x", HttpRequest::Method::Get, shorter).Options().deadline, 7.5);
}

// Stopping at the answer: done once the status line arrives, whatever it says, without the body.
TEST_F(HttpClientTest, ARequestThatStopsAtTheAnswerReadsTheStatusButNoBody) {
    Serve("slow.json", std::string(100, 's'));
    server.SetFault("/slow.json", ContentServer::Fault::Trickle);
    Serve("broken.json", "{}");
    server.SetFault("/broken.json", ContentServer::Fault::ServerError);
    std::ofstream(data.Path() / "local.json") << "local";
    const struct {
        std::string url;
        long code;
        ErrorKind error;
    } cases[] = {{Url("/slow.json"), 200, ErrorKind::None},
                 {Url("/broken.json"), 500, ErrorKind::Http},
                 {Url("/missing.json"), 404, ErrorKind::Http},
                 {FileUrl(data.Path() / "local.json"), 0, ErrorKind::None}};
    HttpOptions options;
    options.stopAtAnswer = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto start = std::chrono::steady_clock::now();
        auto request = Finish(Client().Get(c.url, options));
        // The trickling body needs much longer than this, so a request that waited for it would go
        // over the bound.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.4);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Error(), c.error) << request->ErrorText();
        EXPECT_TRUE(request->Body().empty());
    }
    EXPECT_EQ(world.GetClock().PendingWork(), 0);
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyOnTheWebAndOnlyWhenAsked) {
    Serve("new/main.json", "moved");
    // The word in this file serves as a marker: it must not turn up in the body of the request
    // redirected to disk.
    std::ofstream(data.Path() / "secret.txt") << "local";
    server.SetRedirect("/old/main.json", "/new/main.json");
    server.SetRedirect("/to-disk", "file://" + (data.Path() / "secret.txt").string());

    auto followed = Finish(Client().Get(Url("/old/main.json")));
    EXPECT_TRUE(followed->Succeeded()) << followed->ErrorText();
    EXPECT_EQ(followed->Text(), "moved");
    // The address that finally answered, not the one that was asked for.
    EXPECT_EQ(followed->EffectiveUrl(), Url("/new/main.json"));

    HttpOptions noFollow;
    noFollow.followRedirects = false;
    auto kept = Finish(Client().Get(Url("/old/main.json"), noFollow));
    // With following off, the 302 is itself the final answer and counts as a success.
    EXPECT_TRUE(kept->Succeeded());
    EXPECT_EQ(kept->ResponseCode(), 302);

    // A redirect may lead from one web address to another but not to a file URL, and such a
    // request ends as a network error.
    auto toDisk = Finish(Client().Get(Url("/to-disk")));
    EXPECT_EQ(toDisk->Error(), ErrorKind::Network);
    EXPECT_EQ(toDisk->Text().find("local"), std::string::npos);
}

TEST_F(HttpClientTest, FileUrlReadsTheFileAndIgnoresTheQuery) {
    std::ofstream(data.Path() / "local config.json") << R"({"local":true})";
    // The file name on disk has a real space, so the path must be decoded, and the query and
    // fragment cut off, before the file is opened.
    auto request = Finish(Client().Get(FileUrl(data.Path() / "local%20config.json") + "?p=5d7e#top"));
    EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
    EXPECT_EQ(request->Text(), R"({"local":true})");
}

TEST_F(HttpClientTest, DownloadWritesTheFileAndAFailedOneKeepsTheOldFileWhole) {
    Serve("pic.png", std::string(30000, 'p'));
    Serve("cut.png", std::string(30000, 'c'));
    server.SetFault("/cut.png", ContentServer::Fault::Truncate);
    // Nothing here creates the cache folder, so the download has to make it.
    const auto target = data.Path() / "cache" / "pic.png";
    auto fresh = Finish(Client().Download(Url("/pic.png"), target));
    ASSERT_TRUE(fresh->Succeeded()) << fresh->ErrorText();
    EXPECT_TRUE(fresh->Body().empty());  // went to the file
    EXPECT_EQ(ReadFile(target), std::string(30000, 'p'));

    // One request breaks off in the middle of the body, the other gets a 404. Neither may touch
    // the good file already at the target, so new bytes must not be written there until the
    // download has succeeded.
    for (const char* failing : {"/cut.png", "/gone.png"}) {
        auto failed = Finish(Client().Download(Url(failing), target, ShortTimeouts()));
        EXPECT_FALSE(failed->Succeeded()) << failing;
        EXPECT_EQ(ReadFile(target), std::string(30000, 'p')) << failing;
    }
    // Listing the folder also catches a leftover file under some other name, which reading the
    // target would miss.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"pic.png"}) << "a temporary file was left behind";
}

TEST_F(HttpClientTest, AbortedDownloadLeavesNoFile) {
    Serve("slow.bin", std::string(100000, 's'));
    server.SetFault("/slow.bin", ContentServer::Fault::Stall);
    const auto target = data.Path() / "slow.bin";
    auto request = Client().Download(Url("/slow.bin"), target);
    // Aborting only once bytes have arrived makes sure the transfer is under way and there may be
    // something to remove.
    ASSERT_TRUE(StepUntil([&] { return request->DownloadedBytes() > 0; }));
    request->Abort();
    // The folder must be wholly empty, which rules out a partial file under a temporary name as
    // well as the target.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST_F(HttpClientTest, RoutineWaitingForARequestResumesOnTheFrameItEnds) {
    Serve("a.txt", "hello");
    // Coroutines are started on a component, so a bare one is enough to carry the routine.
    struct Host : engine::Component {};
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    auto request = Client().Get(Url("/a.txt"));
    long long resumedAt = -1;
    long long doneAt = -1;
    request->SetOnDone([&](const HttpRequest&) { doneAt = world.GetClock().FrameCount(); });
    // The routine gets its data as parameters, which live on in the coroutine's frame. Captures
    // would belong to the lambda object, a temporary that is gone after this statement while the
    // routine still waits.
    host->StartCoroutine([](std::shared_ptr<HttpRequest> r, long long& at) -> engine::Routine {
        co_await engine::Wait::For(r);
        at = engine::World::Current()->GetClock().FrameCount();
    }(request, resumedAt));
    ASSERT_TRUE(StepUntil([&] { return resumedAt >= 0; }));
    // The callback and the routine have to see the same frame number, so waiting on a request
    // costs no extra frame.
    EXPECT_EQ(resumedAt, doneAt);
    EXPECT_EQ(request->Text(), "hello");
}

TEST_F(HttpClientTest, DestroyingTheWorldEndsRunningRequestsAsAborted) {
    Serve("slow.bin", std::string(100000, 's'));
    server.SetFault("/slow.bin", ContentServer::Fault::Stall);
    std::shared_ptr<HttpRequest> request;
    {
        // A second world of its own lets the test watch a shutdown while the fixture's world and
        // server live on.
        engine::World other;
        request = other.Service<engine::HttpClient>().Get(Url("/slow.bin"));
        // These frames get the transfer going, and the stall keeps it unfinished when the scope
        // ends. The request outlives its client because the test shares ownership of it.
        other.StepFrames(2);
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ErrorKind::Aborted);
}

}  // namespace
