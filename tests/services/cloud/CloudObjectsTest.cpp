/*
 * Runs the cloud start-up in one frame and checks that the push token survives it. Build places
 * the components, the dependency check then announces its result through TheAllMotherOfInit, and
 * the frames stepped afterwards let the answers arrive before the test looks at the components and
 * the stored preferences.
 */
#include <gtest/gtest.h>

#include "CloudServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/push/LocalPushMessaging.h"
#include "services/cloud/CloudObjects.h"
#include "services/cloud/LoginHandler.h"
#include "services/notifications/MyFCM.h"
#include "services/notifications/NewLocalNotification.h"

namespace {

class CloudObjectsTest : public servicestest::CloudServicesTest {};

TEST_F(CloudObjectsTest, PlacedInTheSameFrameAsTheCloudCheckTheTokenIsStillKept) {
    // As the start-up does it: the components are placed, then the check starts, in one frame.
    CloudObjects::Build();
    Get<platform::CloudAnalytics>().CheckDependencies([](bool available) {
        TheAllMotherOfInit::isFirebaseInitialized = available;
        if (available) TheAllMotherOfInit::FirebaeInitIsDone.Invoke();
    });
    Step(4);

    auto* messaging = engine::GameObject::Find("CloudMessaging");
    ASSERT_NE(messaging, nullptr);
    EXPECT_NE(messaging->GetComponent<MyFCM>(), nullptr);
    EXPECT_NE(messaging->GetComponent<NewLocalNotification>(), nullptr);
    EXPECT_TRUE(FirebaseAuthAPI::LoginHandler::HasInstance());

    const std::string token = engine::PlayerPrefs::GetEncryptedString(platform::LocalPushMessaging::kTokenKey);
    ASSERT_FALSE(token.empty());
    // The token must be non-empty before this comparison, since two missing preferences would also
    // read as equal empty strings.
    EXPECT_EQ(engine::PlayerPrefs::GetEncryptedString("Fcm_Token"), token);
    EXPECT_EQ(Get<platform::LocalNotifications>().Calls().Count("CancelAllDisplayed"), 1u);
}

}  // namespace
