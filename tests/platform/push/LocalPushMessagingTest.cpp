/*
 * Exercises the local push service: its token, injected messages and topic subscriptions.
 * Listeners are added before Initialize, and every answer is expected on the following Step and
 * not inside the call. The token is kept in the PreferenceStore, so a new service on the same
 * store or a reopened one must report the same token. Further checks make sure that it stays out
 * of the log and the call record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "platform/push/LocalPushMessaging.h"

namespace {

using platform::PushTaskResult;

class LocalPushMessagingTest : public testsupport::WorldTest {
protected:
    // The service lives just for this call, so two calls with the same preferences return equal
    // tokens only if the second service read what the first one stored.
    std::string InitialiseAndTakeToken(engine::PreferenceStore& preferences) {
        platform::LocalPushMessaging push(world, preferences);
        std::string token;
        push.TokenReceived.Add([&](const std::string& t) { token = t; });
        push.Initialize();
        EXPECT_TRUE(token.empty()) << "the token never arrives inside Initialize";
        Step();
        return token;
    }

    testsupport::TempDir data;
};

TEST_F(LocalPushMessagingTest, TheTokenIsMadeOncePerInstallAndKeptEncrypted) {
    testsupport::LogCapture log;
    std::string first;
    {
        engine::PreferenceStore preferences(data.Path());
        first = InitialiseAndTakeToken(preferences);
        EXPECT_EQ(first.size(), 64u);
        EXPECT_EQ(InitialiseAndTakeToken(preferences), first);
    }
    engine::PreferenceStore reopened(data.Path());
    EXPECT_EQ(InitialiseAndTakeToken(reopened), first) << "kept across a restart";
    // The ordinary read of the key must come back empty even though the token was just loaded
    // through the same store.
    EXPECT_EQ(reopened.GetString(platform::LocalPushMessaging::kTokenKey), "") << "only the encrypted variant holds it";
    EXPECT_FALSE(log.Contains(first)) << "the token is never logged";

    testsupport::TempDir otherInstall;
    engine::PreferenceStore other(otherInstall.Path());
    EXPECT_NE(InitialiseAndTakeToken(other), first);
}

TEST_F(LocalPushMessagingTest, RotationInjectedMessagesAndTheCallRecordKeepNoToken) {
    engine::PreferenceStore preferences(data.Path());
    platform::LocalPushMessaging push(world, preferences);
    std::vector<std::string> tokens;
    std::vector<std::string> messages;
    push.TokenReceived.Add([&](const std::string& t) { tokens.push_back(t); });
    push.MessageReceived.Add([&](const platform::PushMessage& m) { messages.push_back(m.from + ":" + m.body); });
    push.Initialize();
    Step();
    // The first token has already arrived, so the rotation and the injected message are both
    // waiting for the next step. That step must bring a second token and one message.
    push.RotateToken();
    push.InjectMessage({"sender-1", "m1", "Hello", "New stories", {}});
    EXPECT_TRUE(messages.empty());
    Step();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_NE(tokens[0], tokens[1]);
    EXPECT_EQ(messages, std::vector<std::string>{"sender-1:New stories"});
    // Searches the arguments of every recorded call as JSON text, so a token would be found under
    // whatever name it was stored.
    for (const auto& call : push.Calls().Calls()) {
        EXPECT_EQ(call.args.dump().find(tokens[0]), std::string::npos);
        EXPECT_EQ(call.args.dump().find(tokens[1]), std::string::npos);
    }
}

TEST_F(LocalPushMessagingTest, TopicSubscriptionAnswersTheScriptedTask) {
    engine::PreferenceStore preferences(data.Path());
    struct Case {
        PushTaskResult::Status status;
        std::vector<std::string> errors;
        bool subscribed;
    };
    const Case cases[] = {
        {PushTaskResult::Status::Completed, {}, true},
        {PushTaskResult::Status::Cancelled, {}, false},
        {PushTaskResult::Status::Faulted, {"ServiceNotAvailable"}, false},
    };
    // All cases share the preferences but get a new service. The first case ends subscribed and
    // the second expects not to be, so a subscription carried over through the preferences would
    // show up as a failure.
    for (const auto& c : cases) {
        platform::LocalPushMessaging push(world, preferences);
        // The result has to be set before SubscribeTopic, which then hands it to the callback one
        // step later. A cancelled or faulted task must leave the topic unsubscribed.
        push.SetSubscribeResult({c.status, c.errors});
        std::optional<PushTaskResult> result;
        push.SubscribeTopic("qv_all", [&](const PushTaskResult& r) { result = r; });
        EXPECT_FALSE(result);
        Step();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->errors, c.errors);
        EXPECT_EQ(push.IsSubscribed("qv_all"), c.subscribed);
        EXPECT_EQ(push.Calls().Last("SubscribeTopic")->args["topic"], "qv_all");
    }
}

}  // namespace
