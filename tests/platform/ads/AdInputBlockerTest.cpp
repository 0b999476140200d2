/*
 * Checks that a full-screen ad takes pointer input away from the scene and gives it back once it
 * closes. The fixture joins a scripted ads network and the blocker to one world, and the test
 * injects taps and asks that world's input whether they were seen. The network has to be
 * initialised and an ad loaded, with a step after each, before the ad is shown.
 */
#include <gtest/gtest.h>

#include <optional>

#include "WorldTest.h"
#include "engine/input/Input.h"
#include "platform/ads/AdInputBlocker.h"
#include "platform/ads/ScriptedAdsNetwork.h"

namespace {

class AdInputBlockerTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        ads.Initialize({}, {});
        Step();
    }
    int Load() {
        std::optional<platform::AdLoadResult> loaded;
        ads.Load(platform::AdKind::Interstitial, "int", platform::AdRequest::ChildSafe(),
                 [&](const platform::AdLoadResult& r) { loaded = r; });
        Step();
        return loaded->adId;
    }
    // A tap on the scene: the press frame, then the release frame. True when the press was seen.
    bool Tap() {
        input().InjectMouseDown({100, 100});
        input().InjectMouseUp({100, 100});
        Step();
        // Both the raw button and the named one are asked, so a block that stopped only one of
        // them would still count as a press seen.
        const bool seen = input().GetMouseButtonDown(0) || input().GetButtonDown("Fire1");
        Step();
        return seen;
    }
    engine::Input& input() { return world.Service<engine::Input>(); }

    platform::ScriptedAdsNetwork ads{world};
    // Declared after ads because it is built from it; it is also destroyed first, while the
    // network still exists.
    platform::AdInputBlocker blocker{world, ads};
};

TEST_F(AdInputBlockerTest, ATapReachesTheSceneOnlyWhileNoFullScreenAdShows) {
    EXPECT_TRUE(Tap());
    ads.Show(Load(), {});
    // No step comes before this check: the block has to hold as soon as Show returns.
    EXPECT_TRUE(input().PointerBlocked());
    EXPECT_FALSE(Tap()) << "the ad's overlay takes the tap";
    // No show is scripted, so the default one runs and closes by itself within these frames.
    Step(60);
    EXPECT_FALSE(ads.InputBlocked());
    EXPECT_TRUE(Tap());
}

}  // namespace
