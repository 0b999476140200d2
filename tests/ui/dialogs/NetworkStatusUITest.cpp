/*
 * Checks that a status badge shows nothing until its first step, then shows one of two pictures
 * with a matching word and follows later changes. A test forces the probe's answer, builds the
 * badge and steps once; after that BRInternet passes a changed answer on to its listeners, the
 * badge among them, when Status() is called.
 */
#include <gtest/gtest.h>

#include "DialogTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/reachability/BRInternet.h"
#include "ui/dialogs/NetworkStatusUI.h"

namespace {

class NetworkStatusUITest : public testsupport::DialogTest {
public:
    void ForceProbe(bool online) {
        auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
        // The cast is to a reference, so another kind of reachability throws here instead of
        // giving a null pointer.
        dynamic_cast<platform::LocalReachability&>(reach).ForceProbe(online);
    }
    // The badge as a scene places it: built inactive, parts set, then activated.
    NetworkStatusUI* MakeBadge(bool withText = true) {
        engine::GameObject* root = engine::RectTransform::CreateObject("Badge", nullptr, false);
        auto* badge = root->AddComponent<NetworkStatusUI>();
        badge->On = engine::RectTransform::CreateObject("On", root->GetTransform())->AddComponent<engine::Image>();
        badge->Off = engine::RectTransform::CreateObject("Off", root->GetTransform())->AddComponent<engine::Image>();
        if (withText) {
            badge->NetworkStatus =
                engine::RectTransform::CreateObject("Status", root->GetTransform())->AddComponent<engine::Text>();
        }
        root->SetActive(true);
        return badge;
    }
    static bool Shown(const engine::Component* part) { return part->GetGameObject()->ActiveSelf(); }
};

TEST_F(NetworkStatusUITest, StartsHiddenThenShowsTheProbedStatusAndFollowsChanges) {
    ForceProbe(true);
    NetworkStatusUI* badge = MakeBadge();
    EXPECT_FALSE(Shown(badge->NetworkStatus.Get()));
    EXPECT_FALSE(Shown(badge->On.Get()));
    Step();  // Start
    EXPECT_TRUE(Shown(badge->On.Get()));
    EXPECT_FALSE(Shown(badge->Off.Get()));
    EXPECT_EQ(badge->NetworkStatus->GetText(), "Online");
    EXPECT_TRUE(Shown(badge->NetworkStatus.Get()));

    ForceProbe(false);
    // Forcing the answer is followed by a status call and no step, so the badge changes inside
    // that call.
    BRInternet::Instance()->Status();
    EXPECT_FALSE(Shown(badge->On.Get()));
    EXPECT_TRUE(Shown(badge->Off.Get()));
    EXPECT_EQ(badge->NetworkStatus->GetText(), "Offline");
}

TEST_F(NetworkStatusUITest, ABadgeMissingAPartShowsNothingAndAGoneBadgeIsNoLongerCalled) {
    ForceProbe(true);
    NetworkStatusUI* badge = MakeBadge(false);
    Step();
    // One missing part is enough to keep both pictures hidden, although the probe says online.
    EXPECT_FALSE(Shown(badge->On.Get()));
    EXPECT_FALSE(Shown(badge->Off.Get()));
    const std::size_t listeners = BRInternet::Instance()->onStatusChanged.Count();
    engine::Object::DestroyImmediate(badge->GetGameObject());
    // Compared with the earlier count rather than with zero, as others may be listening; the badge
    // leaves the list within the destroy call.
    EXPECT_EQ(BRInternet::Instance()->onStatusChanged.Count(), listeners - 1);
    ForceProbe(false);
    BRInternet::Instance()->Status();  // no call into the gone badge
}

}  // namespace
