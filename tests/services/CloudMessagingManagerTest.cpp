/*
 * Checks that the messenger made by CloudMessagingManager::Init subscribes to its topic after the
 * sign-in event and not before, and just once even when Init ran twice.
 */
#include <gtest/gtest.h>

#include "CloudServicesTest.h"
#include "services/CloudMessagingManager.h"

namespace {

using FirebaseAuthAPI::LoginHandler;

class CloudMessagingManagerTest : public servicestest::CloudServicesTest {};

TEST_F(CloudMessagingManagerTest, InitKeepsAMessengerThatWaitsForTheSignInComponent) {
    // The fixture does not reset this counter, so the test compares it with its earlier value.
    const int before = CloudMessagingManager::initCalls;
    CloudMessagingManager::Init();
    EXPECT_EQ(CloudMessagingManager::initCalls, before + 1);
    ASSERT_TRUE(CloudMessagingManager::messanger);
    Step(3);
    auto& push = Get<platform::PushMessaging>();
    EXPECT_EQ(push.Calls().Count("SubscribeTopic"), 0u);

    LoginHandler::OnFirebaseInitDone.Invoke();
    Step(2);
    EXPECT_EQ(push.Calls().Count("SubscribeTopic"), 1u);
}

TEST_F(CloudMessagingManagerTest, ALaterInitReplacesTheMessengerAndItsWait) {
    CloudMessagingManager::Init();
    const auto first = CloudMessagingManager::messanger;
    CloudMessagingManager::Init();
    EXPECT_NE(CloudMessagingManager::messanger, first);
    // A single handler shows that the first messenger's was removed; with two, the event could
    // subscribe twice.
    EXPECT_EQ(LoginHandler::OnFirebaseInitDone.Count(), 1u);

    LoginHandler::OnFirebaseInitDone.Invoke();
    Step(2);
    EXPECT_EQ(Get<platform::PushMessaging>().Calls().Count("SubscribeTopic"), 1u);
}

}  // namespace
