/*
 * Checks when LoginHandler signs in anonymously, what it logs and how it adds and drops its two
 * authentication handlers. The fixture gives the platform a LocalAuthentication that records calls
 * and can be scripted; StartIn then chooses the edition through PackageName, creates the handler
 * and steps until its start has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CloudServicesTest.h"
#include "engine/core/GameObject.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "platform/sign_in/LocalAuthentication.h"
#include "services/cloud/LoginHandler.h"

namespace {

using FirebaseAuthAPI::LoginHandler;

class LoginHandlerTest : public servicestest::CloudServicesTest {
public:
    LoginHandlerTest() {
        auto standIn =
            std::make_unique<platform::LocalAuthentication>(world, world.Service<platform::Platform>().Settings());
        auth = standIn.get();
        world.Service<platform::Platform>().Use<platform::Authentication>(std::move(standIn));
    }
    LoginHandler* StartIn(const char* packageName) {
        // The name must be set before Instance, because the handler's start decides from it
        // whether to sign in.
        TheAllMotherOfInit::PackageName = packageName;
        auto* handler = LoginHandler::Instance();
        Step(3);
        return handler;
    }

    platform::LocalAuthentication* auth = nullptr;
};

TEST_F(LoginHandlerTest, TheMerrowinEditionNeverTouchesTheAuthenticationService) {
    auto* handler = StartIn(MerrowinGameConstants::MERROWIN_BUNDLE_ID);
    handler->SetEnabled(false);
    // In the Mossy Pip edition this same switch signs in again, so here it proves that enabling
    // checks the edition too.
    handler->SetEnabled(true);
    Step(2);
    EXPECT_TRUE(auth->Calls().Calls().empty());
    EXPECT_FALSE(auth->CurrentUser());
}

TEST_F(LoginHandlerTest, TheMossyPipEditionSignsInAnonymouslyAndLogsTheUserOnlyAsADigest) {
    StartIn(MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID);
    ASSERT_TRUE(auth->CurrentUser());
    EXPECT_EQ(auth->Calls().Count("SignInAnonymously"), 1u);
    EXPECT_TRUE(log.Contains("User signed in successfully"));
    EXPECT_TRUE(log.Contains("Signed in #"));
    EXPECT_TRUE(log.Contains("The id token of the signed-in user changed"));
    // The user id itself must stay out of the log, which shows a digest after the # sign.
    EXPECT_TRUE(NeverLogged(auth->CurrentUser()->userId));
}

TEST_F(LoginHandlerTest, AFailedSignInIsLoggedAndTheAppGoesOnWithoutAUser) {
    using Status = platform::AuthResult::Status;
    struct Case {
        Status status;
        const char* error;
        const char* logged;
    };
    const Case cases[] = {
        {Status::Cancelled, "", "SignInAnonymouslyAsync was canceled."},
        {Status::Failed, "network unreachable", "SignInAnonymouslyAsync encountered an error: network unreachable"},
    };
    auto* handler = StartIn("");  // no edition yet, so no sign-in of its own
    TheAllMotherOfInit::PackageName = MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        log.Clear();
        auth->ScriptNextSignIn(c.status, c.error);
        // Called directly, since the handler started without an edition and has not signed in by
        // itself; the name set above now lets it through.
        handler->InitializeFirebase();
        Step(2);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(log.Contains("User signed in successfully"));
        EXPECT_FALSE(auth->CurrentUser());
    }
}

TEST_F(LoginHandlerTest, DisablingDropsBothHandlersAndEnablingAgainAddsThemOnce) {
    auto* handler = StartIn(MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID);
    EXPECT_EQ(auth->StateChanged.Count(), 1u);
    EXPECT_EQ(auth->IdTokenChanged.Count(), 1u);

    handler->SetEnabled(false);
    EXPECT_FALSE(handler->IsSubscribed());
    EXPECT_TRUE(auth->StateChanged.Empty());
    EXPECT_TRUE(auth->IdTokenChanged.Empty());

    handler->SetEnabled(true);
    Step(2);
    // One sign-in came from the start and one from enabling again, but each event is back to a
    // single handler, not two.
    EXPECT_EQ(auth->Calls().Count("SignInAnonymously"), 2u);
    EXPECT_EQ(auth->StateChanged.Count(), 1u);
    EXPECT_EQ(auth->IdTokenChanged.Count(), 1u);
}

}  // namespace
