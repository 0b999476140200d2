/*
 * Follows a push registration token from a local messaging service into the encrypted preferences.
 * Each test starts the receiver and reports the cloud services ready, in either order, then steps
 * frames so that the token can arrive. The stored copy is compared with the platform's own, and
 * the raw preference and the log are searched for the token in plain text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CloudServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/push/LocalPushMessaging.h"
#include "services/notifications/MyFCM.h"

namespace {

constexpr const char* kTokenKey = "Fcm_Token";

class MyFCMTest : public servicestest::CloudServicesTest {
public:
    MyFCMTest() {
        auto standIn = std::make_unique<platform::LocalPushMessaging>(world, world.Service<engine::PreferenceStore>());
        // The raw pointer has to be taken before the move below, which leaves the unique_ptr
        // empty; from then on the platform owns the object.
        push = standIn.get();
        world.Service<platform::Platform>().Use<platform::PushMessaging>(std::move(standIn));
    }

    // The token the platform hands out (its own copy, kept sealed).
    std::string PlatformToken() const {
        return engine::PlayerPrefs::GetEncryptedString(platform::LocalPushMessaging::kTokenKey);
    }
    MyFCM* StartedReceiver() {
        auto* receiver = engine::GameObject::Create("MyFCM")->AddComponent<MyFCM>();
        Step();
        return receiver;
    }
    void CloudServicesReady() {
        // The flag goes up before the event, so a listener that reads it while being called
        // already finds it true.
        TheAllMotherOfInit::isFirebaseInitialized = true;
        TheAllMotherOfInit::FirebaeInitIsDone.Invoke();
        Step();
    }

    platform::LocalPushMessaging* push = nullptr;
};

TEST_F(MyFCMTest, TheTokenIsKeptEncryptedOnceTheCloudServicesAreReady) {
    StartedReceiver();
    Step(3);
    // Three frames have passed and still nothing was asked of the platform: the receiver holds
    // back until the ready event.
    EXPECT_EQ(push->Calls().Count("Initialize"), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kTokenKey));

    CloudServicesReady();
    const std::string token = PlatformToken();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetEncryptedString(kTokenKey), token);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kTokenKey), "");  // not readable as a plain value
    const auto raw = RawPreference(kTokenKey);
    ASSERT_TRUE(raw.has_value());  // written through at once
    EXPECT_EQ(raw->find(token), std::string::npos);
}

TEST_F(MyFCMTest, AReceiverStartedAfterTheCloudServicesCameUpStillKeepsTheToken) {
    // The ready event came and went before this start.
    TheAllMotherOfInit::isFirebaseInitialized = true;
    // No receiver exists yet to hear this, so the one started next can only learn of it from the
    // flag.
    TheAllMotherOfInit::FirebaeInitIsDone.Invoke();
    StartedReceiver();
    Step();
    EXPECT_EQ(engine::PlayerPrefs::GetEncryptedString(kTokenKey), PlatformToken());
}

TEST_F(MyFCMTest, TheSameTokenTwiceIsStoredOnceAndAChangedOneReplacesIt) {
    StartedReceiver();
    CloudServicesReady();
    const std::string first = PlatformToken();
    const auto sealedOnce = RawPreference(kTokenKey);
    // Two empty optionals compare equal, so without this check the comparison below could pass
    // with nothing stored.
    ASSERT_TRUE(sealedOnce.has_value());

    push->Initialize();  // the platform hands out the same token again
    Step();
    // Flushes any write still pending, so that a second sealing would show up in the raw value.
    engine::PlayerPrefs::Save();
    // A second write would have sealed it afresh, with a new nonce.
    EXPECT_EQ(RawPreference(kTokenKey), sealedOnce);

    push->RotateToken();
    Step();
    const std::string second = PlatformToken();
    // If the rotation gave the same token again, the check that the stored one was replaced would
    // prove nothing.
    ASSERT_NE(second, first);
    EXPECT_EQ(engine::PlayerPrefs::GetEncryptedString(kTokenKey), second);
    EXPECT_NE(RawPreference(kTokenKey), sealedOnce);
}

TEST_F(MyFCMTest, TokensNeverReachTheLogButMessagesNameTheirSender) {
    StartedReceiver();
    CloudServicesReady();
    // Kept before the rotation, because afterwards PlatformToken() returns the new token and the
    // old one could not be searched for.
    const std::string first = PlatformToken();
    push->RotateToken();
    Step();
    push->InjectMessage({"sender-42", "m1", "Hello", "Body", {}});
    Step();

    EXPECT_TRUE(log.Contains("Received a push registration token"));
    EXPECT_TRUE(log.Contains("Received a new message from: sender-42"));
    EXPECT_TRUE(NeverLogged(first));
    EXPECT_TRUE(NeverLogged(PlatformToken()));
}

}  // namespace
