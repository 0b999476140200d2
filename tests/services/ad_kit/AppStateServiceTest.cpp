/*
 * Checks that pausing, resuming and quitting the world reach the subscribers of AppStateService.
 * The world's events arrive at a FabloAppState component on the "GENERIC" object, which passes
 * them to its callbacks, and the service turns them into one APPSTATETYPE for the handlers on its
 * static list. The notifier can be destroyed and made anew while that list lives on, so the
 * service has to register with each new notifier exactly once.
 */
#include "services/ad_kit/AppStateService.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WorldTest.h"

namespace {

using brm::appstate::AppStateService;
using brm::appstate::APPSTATETYPE;
using brm::appstate::FabloAppState;

// The service's list is static: every test takes its handlers off again.
class AppStateServiceTest : public testsupport::WorldTest {
protected:
    void TearDown() override {
        // The handlers capture locals of the test body by reference, so one left on the static
        // list could write to variables that no longer exist.
        for (const engine::HandlerKey& key : keys) AppStateService::UnsubscribeAppStatusChange(key);
    }
    void Subscribe(std::function<void(APPSTATETYPE)> handler) {
        keys.push_back(AppStateService::SubscribeAppStatusChange(std::move(handler)));
    }

    std::vector<engine::HandlerKey> keys;
};

TEST_F(AppStateServiceTest, PausingResumingAndQuittingAreAnnounced) {
    std::vector<APPSTATETYPE> seen;
    Subscribe([&](APPSTATETYPE state) { seen.push_back(state); });
    ASSERT_NE(FabloAppState::GenericInstance(), nullptr);
    EXPECT_EQ(FabloAppState::GenericInstance()->GetGameObject()->Name(), "GENERIC");
    world.SetPaused(true);
    world.SetPaused(false);
    world.Shutdown();
    // The first and last entries are equal: a handler cannot tell a pause from a quit by the value
    // alone.
    EXPECT_EQ(seen, (std::vector<APPSTATETYPE>{APPSTATETYPE::PAUSE_OR_QUIT, APPSTATETYPE::RESUME,
                                               APPSTATETYPE::PAUSE_OR_QUIT}));
}

TEST_F(AppStateServiceTest, AnUnsubscribedHandlerHearsNothing) {
    int calls = 0;
    // Bypasses Subscribe, so the key is not in keys and TearDown does not unsubscribe it a second
    // time.
    engine::HandlerKey key = AppStateService::SubscribeAppStatusChange([&](APPSTATETYPE) { ++calls; });
    AppStateService::UnsubscribeAppStatusChange(key);
    world.SetPaused(true);
    EXPECT_EQ(calls, 0);
}

TEST_F(AppStateServiceTest, ANewGenericNotifierIsRegisteredWithOnce) {
    int calls = 0;
    Subscribe([&](APPSTATETYPE) { ++calls; });
    // Destroyed at once, so the next Subscribe meets a new notifier. If both later subscriptions
    // registered the service with it, one pause would be announced twice and calls would be 2.
    engine::Object::DestroyImmediate(FabloAppState::GenericInstance()->GetGameObject());
    Subscribe([](APPSTATETYPE) {});
    Subscribe([](APPSTATETYPE) {});
    world.SetPaused(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(AppStateServiceTest, TheNotifierPassesPauseAndQuitToItsCallbacks) {
    FabloAppState* state = FabloAppState::GenericInstance();
    std::vector<bool> pauses;
    int quits = 0;
    state->SetCallbacks(
        engine::HandlerKey::NewToken(), [&](bool paused) { pauses.push_back(paused); }, [&] { ++quits; });
    world.SetPaused(true);
    world.SetPaused(false);
    world.Shutdown();
    // Shutdown adds no third entry here: the notifier has a separate callback for quitting, and
    // the two are merged only in the service's announcements.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(quits, 1);
}

}  // namespace
