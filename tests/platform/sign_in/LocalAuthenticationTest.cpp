/*
 * Signs an anonymous user in and out of the local service and checks the results, the events and
 * the stored id. The id lives in the data folder, so a second service on the same folder gives the
 * same user. Answers arrive one frame after the request, and a scripted outcome applies to the
 * next sign-in only.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TempDir.h"
#include "WorldTest.h"
#include "platform/sign_in/LocalAuthentication.h"
#include "platform/support/PersistentId.h"

namespace {

using platform::AuthResult;

class LocalAuthenticationTest : public testsupport::WorldTest {
protected:
    void SetUp() override { settings.dataFolder = data.Path(); }
    // Also checks that no answer comes inside the call itself, then steps the one frame that
    // delivers it.
    std::optional<AuthResult> SignIn(platform::LocalAuthentication& auth) {
        std::optional<AuthResult> result;
        auth.SignInAnonymously([&](const AuthResult& r) { result = r; });
        EXPECT_FALSE(result);
        Step();
        return result;
    }

    testsupport::TempDir data;
    platform::PlatformSettings settings;
};

TEST_F(LocalAuthenticationTest, SignInGivesTheSameAnonymousUserEveryRunAndRaisesBothEvents) {
    std::string id;
    {
        platform::LocalAuthentication auth(world, settings);
        // One entry for each state change: true when the event carries a user, false when it
        // carries none.
        std::vector<bool> states;
        int tokenChanges = 0;
        auth.StateChanged.Add([&](const std::optional<platform::AuthUser>& u) { states.push_back(u.has_value()); });
        auth.IdTokenChanged.Add([&] { ++tokenChanges; });
        const auto result = SignIn(auth);
        ASSERT_TRUE(result && result->user);
        EXPECT_EQ(result->status, AuthResult::Status::Succeeded);
        EXPECT_TRUE(result->user->anonymous);
        id = result->user->userId;
        EXPECT_TRUE(platform::PersistentId::IsWellFormed(id));
        EXPECT_EQ(auth.CurrentUser()->userId, id);
        auth.SignOut();
        // Checked before the next frame: signing out removes the user at once.
        EXPECT_FALSE(auth.CurrentUser());
        Step();
        // Signing in and signing out each raise both events once, hence two states and two token
        // changes.
        EXPECT_EQ(states, (std::vector<bool>{true, false}));
        EXPECT_EQ(tokenChanges, 2);
    }
    // A new service on the same data folder plays the part of the app's next run.
    platform::LocalAuthentication again(world, settings);
    EXPECT_EQ(SignIn(again)->user->userId, id);
}

TEST_F(LocalAuthenticationTest, ScriptedCancelAndFailureLeaveNoUser) {
    platform::LocalAuthentication auth(world, settings);
    auth.ScriptNextSignIn(AuthResult::Status::Cancelled);
    EXPECT_EQ(SignIn(auth)->status, AuthResult::Status::Cancelled);
    auth.ScriptNextSignIn(AuthResult::Status::Failed, "network error");
    const auto failed = SignIn(auth);
    EXPECT_EQ(failed->status, AuthResult::Status::Failed);
    EXPECT_EQ(failed->error, "network error");
    // Neither the cancelled nor the failed sign-in has left a user behind.
    EXPECT_FALSE(auth.CurrentUser());
    EXPECT_EQ(SignIn(auth)->status, AuthResult::Status::Succeeded) << "a script covers one sign-in";
    EXPECT_EQ(auth.Calls().Count("SignInAnonymously"), 3u);
}

}  // namespace
