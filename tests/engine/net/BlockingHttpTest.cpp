#include "engine/net/BlockingHttp.h"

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
    server.SetFault("/broken.png", ContentServer::Fault::ServerError);
    EXPECT_TRUE(BlockingHttp::Exists(Url("/here.png")));
    EXPECT_FALSE(BlockingHttp::Exists(Url("/absent.png")));
    EXPECT_FALSE(BlockingHttp::Exists(Url("/broken.png")));
    ASSERT_TRUE(server.Start(0, ContentServer::Connect::Refuse));
    EXPECT_FALSE(BlockingHttp::Exists(Url("/here.png")));
}

TEST_F(BlockingHttpTest, GivesUpOnAStalledAnswerAndOnAConnectionThatNeverCompletes) {
    HttpOptions options;
    options.connectTimeout = 0.3;
    options.stallTimeout = 0.3;
    Serve("stuck.json", std::string(10000, 's'));
    server.SetFault("/stuck.json", ContentServer::Fault::Stall);
    auto stalled = BlockingHttp::Get(Url("/stuck.json"), options);
    EXPECT_EQ(stalled->Error(), ErrorKind::Network);
    EXPECT_NE(stalled->ErrorText().find("no data"), std::string::npos) << stalled->ErrorText();

    ASSERT_TRUE(server.Start(0, ContentServer::Connect::Hang));
    auto hanging = BlockingHttp::Head(Url("/stuck.json"), options);
    EXPECT_EQ(hanging->Error(), ErrorKind::Network);
    EXPECT_NE(hanging->ErrorText().find("no connection"), std::string::npos) << hanging->ErrorText();
}

}  // namespace
