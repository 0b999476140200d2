/*
 * Exercises a remote settings service whose outcomes are set through Script() before each request.
 * Requests return at once and their answers arrive on later frames, so the tests check that
 * nothing has happened, step the world and then look at the result. Sign-in depends on an earlier
 * successful Initialize, and the getters hand out the caller's fallback until a fetch has brought
 * values.
 */
#include <gtest/gtest.h>

#include <optional>

#include "WorldTest.h"
#include "platform/remote_settings/ScriptedRemoteSettings.h"

namespace {

using platform::ConfigOrigin;
using platform::ScriptedRemoteSettings;
using platform::ServiceResult;

class ScriptedRemoteSettingsTest : public testsupport::WorldTest {
protected:
    ScriptedRemoteSettings settings{world};
};

TEST_F(ScriptedRemoteSettingsTest, InitializeAndSignInAnswerOnALaterFrameAndAreRecorded) {
    std::optional<ServiceResult> initialized, signedIn;
    settings.Initialize([&](const ServiceResult& r) { initialized = r; });
    settings.SignInAnonymously([&](const ServiceResult& r) { signedIn = r; });
    // Both must still be empty here: a callback run inside the call itself would reach callers
    // before they are ready for it.
    EXPECT_FALSE(initialized);
    EXPECT_FALSE(signedIn);
    Step();
    // Asserted, because reading an empty optional below would be undefined.
    ASSERT_TRUE(initialized);
    ASSERT_TRUE(signedIn);
    EXPECT_TRUE(initialized->ok);
    EXPECT_TRUE(signedIn->ok);
    EXPECT_TRUE(settings.IsSignedIn());
    EXPECT_EQ(settings.Calls().Count("Initialize"), 1u);
    EXPECT_EQ(settings.Calls().Count("SignInAnonymously"), 1u);
}

TEST_F(ScriptedRemoteSettingsTest, ScriptedFailuresOfInitialiseAndSignIn) {
    // One scripted error fails both calls: Initialize reports it, and the sign-in queued behind it
    // finds services that never started.
    settings.Script().initializeError = "no project";
    std::optional<ServiceResult> initialized, signedIn;
    settings.Initialize([&](const ServiceResult& r) { initialized = r; });
    settings.SignInAnonymously([&](const ServiceResult& r) { signedIn = r; });
    Step();
    EXPECT_FALSE(initialized->ok);
    EXPECT_EQ(initialized->error, "no project");
    EXPECT_FALSE(signedIn->ok) << "signing in needs initialised services";
    EXPECT_FALSE(settings.IsSignedIn());

    // Has to be cleared, or the sign-in would fail for want of initialised services before
    // reaching its own scripted error.
    settings.Script().initializeError.clear();
    settings.Script().signInError = "auth down";
    // An empty callback is accepted when the caller does not need the answer.
    settings.Initialize({});
    settings.SignInAnonymously([&](const ServiceResult& r) { signedIn = r; });
    Step();
    EXPECT_EQ(signedIn->error, "auth down");
    EXPECT_FALSE(settings.IsSignedIn());
}

TEST_F(ScriptedRemoteSettingsTest, FetchAnswersAfterItsDelayWithOriginAndRecordsAttributes) {
    // Half a second is 30 frames: after 29 steps there is no answer yet, and two more, 31 in all,
    // must bring it.
    settings.Script().delaySeconds = 0.5;
    settings.Script().values = {{"AD_BUFFER_PERIOD", 45}, {"ENABLE_REWARD_AD", true}, {"UNITS", "a$b"}, {"V", 1.25}};
    settings.SetEnvironmentId("production-env");
    std::optional<ConfigOrigin> origin;
    long long answeredAt = -1;
    settings.FetchCompleted.Add([&](const platform::ConfigResponse& r) {
        origin = r.origin;
        answeredAt = Frame();
    });
    settings.FetchConfigs({{"expansionFlag", false}}, {{"level", 0}, {"score", 0}, {"appVersion", "none"}});
    EXPECT_EQ(settings.GetInt("AD_BUFFER_PERIOD", 60), 60) << "no values before the answer";
    Step(29);
    EXPECT_FALSE(origin);
    Step(2);
    ASSERT_EQ(origin, ConfigOrigin::Remote);
    EXPECT_GE(answeredAt, 30);
    EXPECT_EQ(settings.GetInt("AD_BUFFER_PERIOD", 60), 45);
    // A whole number also reads as a float, 45 as 45.0, unlike the mismatches further down, which
    // fall back.
    EXPECT_FLOAT_EQ(settings.GetFloat("AD_BUFFER_PERIOD", 0), 45.0f);
    EXPECT_TRUE(settings.GetBool("ENABLE_REWARD_AD", false));
    EXPECT_EQ(settings.GetString("UNITS"), "a$b");
    EXPECT_FLOAT_EQ(settings.GetFloat("V"), 1.25f);
    // Missing keys and keys of another type give the caller's fallback.
    EXPECT_EQ(settings.GetString("MISSING", "fb"), "fb");
    // Text is not parsed as a number, and in the next line the number 45 does not count as true.
    EXPECT_EQ(settings.GetInt("UNITS", 7), 7);
    EXPECT_FALSE(settings.GetBool("AD_BUFFER_PERIOD", false));

    // The call log keeps the attributes under the argument names "user_attributes" and
    // "app_attributes".
    const auto* fetch = settings.Calls().Last("FetchConfigs");
    ASSERT_NE(fetch, nullptr);
    EXPECT_EQ(fetch->args["user_attributes"]["expansionFlag"], false);
    EXPECT_EQ(fetch->args["app_attributes"]["appVersion"], "none");
    EXPECT_EQ(settings.EnvironmentId(), "production-env");
}

// Pairs each scripted origin with the value a reader then sees. An answer of origin "default"
// carries no values, so the scripted 45 stays hidden and the fallback 60 is read; a service that
// does not answer raises no event and gives 60 as well.
TEST_F(ScriptedRemoteSettingsTest, OriginsAndSilence) {
    struct Case {
        const char* origin;
        bool answers;
        std::optional<ConfigOrigin> expected;
        int valueSeen;
    };
    const Case cases[] = {
        {"remote", true, ConfigOrigin::Remote, 45},
        {"cached", true, ConfigOrigin::Cached, 45},
        {"default", true, ConfigOrigin::Default, 60},
        {"remote", false, std::nullopt, 60},
    };
    for (const auto& c : cases) {
        // A new service for each row, since values fetched in one row would still be readable in
        // the next.
        ScriptedRemoteSettings service(world);
        service.Script().origin = c.origin;
        service.Script().answers = c.answers;
        service.Script().values = {{"AD_BUFFER_PERIOD", 45}};
        std::optional<ConfigOrigin> seen;
        service.FetchCompleted.Add([&](const platform::ConfigResponse& r) { seen = r.origin; });
        service.FetchConfigs({}, {});
        // The script sets no delay here, so three frames are enough for an answer; in the silent
        // row they give a wrong one time to show up.
        Step(3);
        EXPECT_EQ(seen, c.expected) << c.origin << " answers=" << c.answers;
        EXPECT_EQ(service.GetInt("AD_BUFFER_PERIOD", 60), c.valueSeen) << c.origin;
    }
}

TEST_F(ScriptedRemoteSettingsTest, AnAnswerStillQueuedWhenTheServiceDiesIsDropped) {
    bool called = false;
    {
        // The inner scope destroys the service while its answer is still queued, before the next
        // frame could run it.
        ScriptedRemoteSettings service(world);
        service.Initialize([&](const ServiceResult&) { called = true; });
    }
    Step();
    EXPECT_FALSE(called);
}

}  // namespace
