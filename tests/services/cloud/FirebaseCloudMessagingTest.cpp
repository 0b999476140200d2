/*
 * Tests how FirebaseCloudMessaging subscribes its topic, passes the token to LoginHandler and logs
 * the end of a push task. The fixture puts a LocalPushMessaging into the platform and keeps a
 * pointer to it, so a test can script answers, inject messages and count calls. Work started by
 * Init finishes over later frames, which is why Step comes before the checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CloudServicesTest.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/push/LocalPushMessaging.h"
#include "services/cloud/FirebaseCloudMessaging.h"

namespace {

using Brelmor::CloudMessaging::FirebaseCloudMessaging;
using FirebaseAuthAPI::LoginHandler;
using platform::PushTaskResult;

class FirebaseCloudMessagingTest : public servicestest::CloudServicesTest {
public:
    FirebaseCloudMessagingTest() {
        auto standIn = std::make_unique<platform::LocalPushMessaging>(world, world.Service<engine::PreferenceStore>());
        // The pointer is taken before the move, which leaves standIn empty and hands ownership to
        // the platform.
        push = standIn.get();
        world.Service<platform::Platform>().Use<platform::PushMessaging>(std::move(standIn));
    }
    std::string PlatformToken() const {
        return engine::PlayerPrefs::GetEncryptedString(platform::LocalPushMessaging::kTokenKey);
    }

    platform::LocalPushMessaging* push = nullptr;
};

TEST_F(FirebaseCloudMessagingTest, TheMessengerSubscribesTheTopicAndHandsOverTheTokenOnlyWhenSignInIsReady) {
    auto messenger = std::make_shared<FirebaseCloudMessaging>();
    // The handler shares ownership of the messenger, so it stays alive while the handler is added.
    LoginHandler::OnFirebaseInitDone.Add([messenger] { messenger->Init(); });
    Step(3);
    EXPECT_EQ(push->Calls().Count("SubscribeTopic"), 0u);

    LoginHandler::OnFirebaseInitDone.Invoke();
    Step(2);
    EXPECT_TRUE(push->IsSubscribed("qv_all"));
    EXPECT_TRUE(log.Contains("SubscribeAsync completed"));
    ASSERT_FALSE(PlatformToken().empty());
    EXPECT_EQ(LoginHandler::Instance()->fcmToken, PlatformToken());
    EXPECT_TRUE(NeverLogged(PlatformToken()));

    // A second ready event sets nothing up twice.
    LoginHandler::OnFirebaseInitDone.Invoke();
    Step(2);
    EXPECT_EQ(push->Calls().Count("SubscribeTopic"), 1u);

    // The first field is the sender, which the log line below has to name.
    push->InjectMessage({"sender-7", "m1", "", "", {}});
    Step();
    EXPECT_TRUE(log.Contains("Received a new message from: sender-7"));
}

TEST_F(FirebaseCloudMessagingTest, HowAPushTaskEndedIsLoggedAndOnlyACompletedOneCounts) {
    using Status = PushTaskResult::Status;
    struct Case {
        PushTaskResult task;
        bool completed;
        std::vector<const char*> logged;
    };
    // Only Completed returns true; a faulted task logs its headline and then one line for each
    // error code, here two.
    const Case cases[] = {
        {{Status::Completed, {}}, true, {"SubscribeAsync completed"}},
        {{Status::Cancelled, {}}, false, {"SubscribeAsync canceled."}},
        {{Status::Faulted, {"InvalidToken", "Unavailable"}},
         false,
         {"SubscribeAsync encounted an error.", "Error.InvalidToken: ", "Error.Unavailable: "}},
    };
    for (const auto& c : cases) {
        // Without this, a line logged by an earlier case could satisfy a later one.
        log.Clear();
        EXPECT_EQ(FirebaseCloudMessaging::LogTaskCompletion(c.task, "SubscribeAsync"), c.completed);
        for (const char* line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(FirebaseCloudMessagingTest, AFailedTopicSubscriptionIsOnlyLogged) {
    // The failure must be set before Init, which starts the subscription.
    push->SetSubscribeResult({PushTaskResult::Status::Faulted, {"TopicsNotAllowed"}});
    auto messenger = std::make_shared<FirebaseCloudMessaging>();
    messenger->Init();
    Step(2);
    EXPECT_FALSE(push->IsSubscribed("qv_all"));
    EXPECT_TRUE(log.Contains("Error.TopicsNotAllowed: "));
    EXPECT_EQ(LoginHandler::Instance()->fcmToken, PlatformToken());  // the token still arrives
}

}  // namespace
