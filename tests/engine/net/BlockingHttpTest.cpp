/*
 * Runs requests that come back already finished and checks their answers and the limits on how
 * long they may hold the caller. The fixture's local content server plays the other side, with
 * faults set per path or a restart that refuses or hangs connections. No test here steps the
 * world, because each call waits for its own result.
 */
#include "engine/net/BlockingHttp.h"

#include <chrono>

#include <gtest/gtest.h>

#include "ContentServerTest.h"

namespace {

using contentserver::ContentServer;
using engine::BlockingHttp;
using engine::HttpOptions;
using ErrorKind = engine::HttpRequest::ErrorKind;

class BlockingHttpTest : public testsupport::ContentServerTest {};

TEST_F(BlockingHttpTest, GetAndHeadReturnFinishedRequests) {
    Serve("version.json", R"({"ver":7})");
    auto get = BlockingHttp::Get(Url("/version.json"));
    ASSERT_TRUE(get->IsDone());
    EXPECT_TRUE(get->Succeeded()) << get->ErrorText();
    EXPECT_EQ(get->Text(), R"({"ver":7})");

    auto head = BlockingHttp::Head(Url("/version.json"));
    EXPECT_EQ(head->ResponseCode(), 200);
    EXPECT_TRUE(head->Body().empty());
    EXPECT_EQ(world.GetClock().PendingWork(), 0) << "blocking calls never touch the world's clock";
}

TEST_F(BlockingHttpTest, ExistsOnlyForA200Answer) {
    Serve("here.png", "png");
    Serve("broken.png", "png");
    // The file is there, but the server answers with an error, and that has to count as not
    // existing.
    server.SetFault("/broken.png", ContentServer::Fault::ServerError);
    EXPECT_TRUE(BlockingHttp::Exists(Url("/here.png")));
    EXPECT_FALSE(BlockingHttp::Exists(Url("/absent.png")));
    EXPECT_FALSE(BlockingHttp::Exists(Url("/broken.png")));
    ASSERT_TRUE(server.Start(0, ContentServer::Connect::Refuse));
    EXPECT_FALSE(BlockingHttp::Exists(Url("/here.png")));
}

TEST_F(BlockingHttpTest, GivesUpOnAStalledAnswerAndOnAConnectionThatNeverCompletes) {
    HttpOptions options;
    // Two limits for two phases: one for reaching the server, one for silence once the transfer
    // runs. Short values keep the test quick.
    options.connectTimeout = 0.3;
    options.stallTimeout = 0.3;
    Serve("stuck.json", std::string(10000, 's'));
    server.SetFault("/stuck.json", ContentServer::Fault::Stall);
    auto stalled = BlockingHttp::Get(Url("/stuck.json"), options);
    EXPECT_EQ(stalled->Error(), ErrorKind::Network);
    EXPECT_NE(stalled->ErrorText().find("no data"), std::string::npos) << stalled->ErrorText();

    // The server now leaves connections incomplete, so the connect limit ends the request and the
    // stall limit plays no part.
    ASSERT_TRUE(server.Start(0, ContentServer::Connect::Hang));
    auto hanging = BlockingHttp::Head(Url("/stuck.json"), options);
    EXPECT_EQ(hanging->Error(), ErrorKind::Network);
    EXPECT_NE(hanging->ErrorText().find("no connection"), std::string::npos) << hanging->ErrorText();
}

// Uses the steady clock, since a change of the system time must not alter a measured span.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// However the bytes trickle in, the frame is held for the blocking deadline at most.
TEST_F(BlockingHttpTest, ATrickledAnswerEndsWithinTheBlockingDeadline) {
    Serve("slow.json", std::string(40, 's'));
    server.SetFault("/slow.json", ContentServer::Fault::Trickle);
    // Bytes keep arriving, so the limit on the whole request has to end it. The extra half second
    // below is slack for a busy machine.
    const auto start = std::chrono::steady_clock::now();
    auto request = BlockingHttp::Get(Url("/slow.json"));
    EXPECT_LT(SecondsSince(start), HttpOptions::kBlockingDeadline + 0.5);
    EXPECT_EQ(request->Error(), ErrorKind::Network);
    EXPECT_NE(request->ErrorText().find("not done within"), std::string::npos) << request->ErrorText();
}

TEST_F(BlockingHttpTest, NoBlockingRequestOutlastsTheRunsDeadline) {
    ASSERT_TRUE(server.Start(0, ContentServer::Connect::Hang));
    // The request sets no limits of its own, so the 0.4 seconds left in the run must cut it short;
    // the bound of 0.9 leaves half a second of slack.
    world.GetClock().SetRunDeadline(0.4);
    const auto start = std::chrono::steady_clock::now();
    auto request = BlockingHttp::Head(Url("/any.json"));
    EXPECT_LT(SecondsSince(start), 0.9);
    EXPECT_EQ(request->Error(), ErrorKind::Network);
    world.GetClock().SetRunDeadline(0);  // a request at the very end still ends, as a time-out
    EXPECT_EQ(BlockingHttp::Get(Url("/any.json"))->Error(), ErrorKind::Network);
}

}  // namespace
