/*
 * Checks that SessionController returns what was stored, which of its values are encrypted in the
 * preference file, and how it treats empty, unknown or planted input. The tests go through the
 * static setters and getters, then look beneath them: at the raw bytes of the file, at a second
 * PreferenceStore opened over the same folder, and at values written under the controller's keys
 * with PlayerPrefs.
 */
#include "services/monitoring/SessionController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/foundation/FoundationTest.h"

namespace {

class SessionControllerTest : public testsupport::FoundationTest {
protected:
    std::string RawPreferenceFile() {
        // Saving first puts the current values into the file; binary mode below keeps its bytes
        // unchanged on every platform.
        engine::PlayerPrefs::Save();
        std::ifstream file(world.Service<engine::PreferenceStore>().DatabasePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
};

TEST_F(SessionControllerTest, EverythingStartsEmpty) {
    EXPECT_FALSE(SessionController::IsLogged());
    EXPECT_EQ(SessionController::LoginType(), LoginType::NONE);
    EXPECT_EQ(SessionController::Email(), "");
    EXPECT_EQ(SessionController::Password(), "");
    EXPECT_EQ(SessionController::RemainingTime(), 0);
    EXPECT_EQ(SessionController::Access_Token(), "");
    EXPECT_EQ(SessionController::UserId(), "");
}

TEST_F(SessionControllerTest, ALoginComesBackAndNoSecretIsInThePreferenceFileInTheClear) {
    SessionController::SetIsLogged(true);
    SessionController::SetLoginType(LoginType::EMAIL);
    SessionController::SetEmail("parent@example.test");
    SessionController::SetPassword("hunter2-secret");
    SessionController::SetRemainingTime(987654);
    SessionController::SetMobileNumber("5550100199");
    SessionController::SetAppleUserId("apple-user-0042");
    SessionController::SetUserName("Juniper Parent");
    SessionController::SetAccess_Token("token-abc-123-xyz");
    SessionController::SetUserId("user-plain-77");
    SessionController::SetAppleUsername("apple-name-plain");

    EXPECT_TRUE(SessionController::IsLogged());
    EXPECT_EQ(SessionController::LoginType(), LoginType::EMAIL);
    EXPECT_EQ(SessionController::Email(), "parent@example.test");
    EXPECT_EQ(SessionController::Password(), "hunter2-secret");
    EXPECT_EQ(SessionController::RemainingTime(), 987654);
    EXPECT_EQ(SessionController::MobileNumber(), "5550100199");
    EXPECT_EQ(SessionController::AppleUserId(), "apple-user-0042");
    EXPECT_EQ(SessionController::UserName(), "Juniper Parent");
    EXPECT_EQ(SessionController::Access_Token(), "token-abc-123-xyz");

    const std::string raw = RawPreferenceFile();
    // The search for the secrets proves something only if plain values can be found this way, so
    // the two ids stored unencrypted must turn up first.
    ASSERT_NE(raw.find("user-plain-77"), std::string::npos) << "the plain ids are where the check looks";
    ASSERT_NE(raw.find("apple-name-plain"), std::string::npos);
    // The remaining time is a number, so its digits are searched for as text.
    for (const char* secret : {"parent@example.test", "hunter2-secret", "987654", "5550100199", "apple-user-0042",
                               "Juniper Parent", "token-abc-123-xyz"}) {
        EXPECT_EQ(raw.find(secret), std::string::npos) << secret << " is in the preference file in the clear";
    }

    // The next run reads them back with the install's key.
    engine::PreferenceStore reopened(dataDir.Path());
    EXPECT_EQ(reopened.GetEncryptedString(SessionController::kPasswordKey), "hunter2-secret");
    EXPECT_EQ(reopened.GetEncryptedString(SessionController::kAccessTokenKey), "token-abc-123-xyz");
    EXPECT_EQ(reopened.GetEncryptedInt(SessionController::kRemainingTimeKey), 987654);
    EXPECT_EQ(reopened.GetInt(SessionController::kLoginTypeKey), static_cast<int>(LoginType::EMAIL));
}

TEST_F(SessionControllerTest, AnEmptyAccessTokenKeepsTheStoredOne) {
    SessionController::SetAccess_Token("first-token");
    // An empty token is ignored rather than stored, so a caller cannot clear the token through
    // this setter.
    SessionController::SetAccess_Token("");
    EXPECT_EQ(SessionController::Access_Token(), "first-token");
    SessionController::SetAccess_Token("second-token");
    EXPECT_EQ(SessionController::Access_Token(), "second-token");
}

TEST_F(SessionControllerTest, ALoginTypeOutsideTheListReadsAsNone) {
    // The stored int is checked before it becomes a LoginType, so -1, 8 and 99 read as NONE
    // instead of turning into an unnamed value.
    for (int stored : {-1, 8, 99}) {
        engine::PlayerPrefs::SetInt(SessionController::kLoginTypeKey, stored);
        EXPECT_EQ(SessionController::LoginType(), LoginType::NONE) << stored;
    }
    SessionController::SetLoginType(LoginType::GAME_CENTER);
    EXPECT_EQ(SessionController::LoginType(), LoginType::GAME_CENTER);
}

TEST_F(SessionControllerTest, ASecretStoredInTheClearUnderItsKeyIsNotTakenForIt) {
    engine::PlayerPrefs::SetString(SessionController::kPasswordKey, "planted");
    // The password is read as an encrypted value, so plain text under its key counts as nothing
    // stored.
    EXPECT_EQ(SessionController::Password(), "");
}

}  // namespace
