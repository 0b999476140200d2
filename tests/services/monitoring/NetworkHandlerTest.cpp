/*
 * Runs NetworkHandler against a local content server, a refusing port and an offline platform, and
 * checks which states it announces and when. Configure sets the addresses, Watch then creates the
 * monitor and records each announcement in seen with its time since the start, and Seconds or
 * StepUntil lets the engine run. Configure comes first so the monitor finds its address.
 */
#include "services/monitoring/NetworkHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentServerTest.h"
#include "content_server/HangingListener.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"

namespace {

using State = NetworkHandler::InternetStates;

class NetworkHandlerTest : public testsupport::ContentServerTest {
protected:
    void Configure(std::string contentUrl, std::string probeUrl = "", bool offline = false) {
        platform::PlatformSettings settings;
        settings.dataFolder = data.Path();
        settings.contentUrl = std::move(contentUrl);
        settings.probeUrl = std::move(probeUrl);
        settings.offline = offline;
        world.Service<platform::Platform>().Configure(settings);
    }
    // Starts the monitor and notes each announcement with the engine's real time since then.
    NetworkHandler* Watch() {
        watchStart = engine::Time::RealtimeSinceStartup();
        NetworkHandler* handler = NetworkHandler::Get();
        handler->OnInternetconnected.Add([this] { Note(State::Connected); });
        handler->OnSlowInternet.Add([this] { Note(State::SlowConnection); });
        handler->OnInternetDisconnected.Add([this] { Note(State::Disconnected); });
        return handler;
    }
    void Note(State state) { seen.push_back({state, engine::Time::RealtimeSinceStartup() - watchStart}); }
    std::size_t HeadRequests() const {
        std::size_t count = 0;
        for (const auto& request : server.RequestLog()) count += request.method == "HEAD" ? 1 : 0;
        return count;
    }

    struct Seen {
        State state;
        double at;
    };
    std::vector<Seen> seen;
    double watchStart = 0;
};

TEST_F(NetworkHandlerTest, AnAnsweringServerReportsConnectedOnceWhateverTheStatus) {
    // The unserved case comes first, since a file served for one case stays on the server for the
    // next.
    const struct {
        const char* label;
        bool served;
    } cases[] = {{"a 404 is an answer too", false}, {"version file served", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.served) Serve(platform::LocalReachability::kVersionFile, "{\"ver\":1}");
        Configure(Url(""));
        NetworkHandler* handler = Watch();
        // With no probe address configured, the monitor asks for the version file on the content
        // server.
        EXPECT_EQ(handler->ConnectionUrl(), Url(std::string("/") + platform::LocalReachability::kVersionFile));
        ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }, 120));
        EXPECT_EQ(seen[0].state, State::Connected);

        Seconds(21);
        EXPECT_EQ(seen.size(), 1u) << "checks that stay connected raise nothing";
        // Checks fall at about 0, 5, 10, 15 and 20 s, so 21 s leave room for slow frames above the
        // minimum of 3.
        EXPECT_GE(HeadRequests(), 3u) << "a check every 5 s after the last one ended";
        EXPECT_EQ(handler->CurrentState(), State::Connected);

        // The next case needs a new monitor for Get to create, and the old one must stop adding to
        // seen.
        engine::Object::DestroyImmediate(handler->GetGameObject());
        seen.clear();
        server.ClearRequestLog();
    }
}

TEST_F(NetworkHandlerTest, AClosedPortReadsSlowThenLostAndTheNextCheckFollows) {
    contentserver::HangingListener closed;
    ASSERT_TRUE(closed.Open(contentserver::HangingListener::Kind::Refusing, 0));
    const std::string url = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/ping";
    Configure(Url(""), url);
    NetworkHandler* handler = Watch();
    EXPECT_EQ(handler->ConnectionUrl(), url);

    Seconds(12);
    // A single check passes both limits: first the slow one, then the one after which the
    // connection counts as lost.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].state, State::SlowConnection);
    EXPECT_GT(seen[0].at, NetworkHandler::_slowConnectionTimeOut);
    EXPECT_LT(seen[0].at, NetworkHandler::_connectionTimeOut);
    EXPECT_EQ(seen[1].state, State::Disconnected);
    EXPECT_GT(seen[1].at, NetworkHandler::_connectionTimeOut);

    // 5 s later a new check starts; 5 s into it the connection reads slow again.
    Seconds(12);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[2].state, State::SlowConnection);
    // The wait starts from the lost announcement: with 5 s for the interval and 5 s for the slow
    // limit, the third entry comes more than 10 s after the second.
    EXPECT_GT(seen[2].at, seen[1].at + NetworkHandler::_refreshInterval + NetworkHandler::_slowConnectionTimeOut);
}

TEST_F(NetworkHandlerTest, OfflineNoRequestIsSentAndTheCheckEndsLost) {
    // The file is served and would answer, so the loss comes from the offline setting alone.
    Serve(platform::LocalReachability::kVersionFile, "{}");
    Configure(Url(""), "", true);
    Watch();
    Seconds(12);
    EXPECT_EQ(HeadRequests(), 0u);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].state, State::Disconnected);
}

TEST_F(NetworkHandlerTest, OneMonitorKeptAcrossSceneLoads) {
    Configure(Url(""));
    NetworkHandler* handler = NetworkHandler::Get();
    EXPECT_EQ(NetworkHandler::Get(), handler);
    EXPECT_EQ(handler->GetGameObject()->Name(), "NetworkHandler");
    EXPECT_EQ(handler->GetGameObject()->SceneHandle(), engine::World::kKeptSceneHandle);
    // No frame has run yet, so no check could have set a state.
    EXPECT_EQ(handler->CurrentState(), State::Unknown);
}

}  // namespace
