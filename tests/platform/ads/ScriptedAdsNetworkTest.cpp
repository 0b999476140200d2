/*
 * Pins down the scripted ads network on which other ad tests rely: loading, showing full-screen
 * ads, banners and the record of calls. The fixture initialises one network and steps a frame,
 * since answers and show events arrive on later frames and never inside the call. Tests set the
 * script's units and shows, make calls, step a counted number of frames and compare the events
 * collected. Times in the script are seconds and the tests count frames, at 60 to the second.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/Log.h"
#include "platform/ads/ScriptedAdsNetwork.h"

namespace {

using platform::AdKind;
using platform::AdLoadResult;
using platform::AdRequest;
using platform::AdShowScript;

// The default reward time of 0.5 s falls before the closing time in most cases; pass a later or
// negative time for a show that ends without a reward.
AdShowScript ShowScript(AdShowScript::Outcome outcome, double closeAfter, double rewardAt = 0.5,
                        const char* rewardType = "Reward", const char* openError = "") {
    AdShowScript show;
    show.outcome = outcome;
    show.closeAfterSeconds = closeAfter;
    show.rewardAtSeconds = rewardAt;
    show.reward.type = rewardType;
    show.openError = openError;
    return show;
}
constexpr auto kClose = AdShowScript::Outcome::Close;
constexpr auto kFail = AdShowScript::Outcome::FailToOpen;

class ScriptedAdsNetworkTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        // The step after this lets the network become ready; loads made on a network that was not
        // initialised fail.
        ads.Initialize({}, [this] { ready = true; });
        Step();
    }
    // Returns 0 both for a refused load and for an answer that has not come after one frame, so it
    // suits only units without a load delay.
    int LoadNow(AdKind kind, const std::string& unit) {
        std::optional<AdLoadResult> result;
        ads.Load(kind, unit, AdRequest::ChildSafe(), [&](const AdLoadResult& r) { result = r; });
        Step();
        return result && result->Loaded() ? result->adId : 0;
    }
    // Shows an ad and writes each event with the frame it arrived on.
    platform::AdShowHandlers Journal() {
        // The handlers write into the fixture's events, so they may outlive the call to Show. Only
        // opened and closed carry a frame number; failures and rewards carry their text instead.
        platform::AdShowHandlers h;
        h.opened = [this] { events.push_back("opened@" + std::to_string(Frame())); };
        h.impression = [this] { events.push_back("impression"); };
        h.failedToOpen = [this](const std::string& e) { events.push_back("failed:" + e); };
        h.rewarded = [this](const platform::AdReward& r) { events.push_back("reward:" + r.type); };
        h.closed = [this] { events.push_back("closed@" + std::to_string(Frame())); };
        return h;
    }

    platform::ScriptedAdsNetwork ads{world};
    bool ready = false;
    std::vector<std::string> events;
};

TEST_F(ScriptedAdsNetworkTest, InitialiseRecordsTheChildSafeConfigurationAndAnswersLater) {
    EXPECT_TRUE(ready);
    // A second network is needed because the fixture's own has already answered, which would hide
    // an answer given inside the call.
    platform::ScriptedAdsNetwork other(world);
    bool otherReady = false;
    other.Initialize({}, [&] { otherReady = true; });
    EXPECT_FALSE(otherReady);
    Step();
    EXPECT_TRUE(otherReady);
    const auto* init = other.Calls().Last("Initialize");
    ASSERT_NE(init, nullptr);
    // The configuration passed was empty, so these child-safe values are the defaults and not
    // something the caller chose.
    EXPECT_EQ(init->args["child_directed"], true);
    EXPECT_EQ(init->args["max_ad_content_rating"], "G");
}

TEST_F(ScriptedAdsNetworkTest, EveryRequestIsRecordedWithItsExtrasAndConfiguration) {
    LoadNow(AdKind::Interstitial, "int-a");
    const int banner = ads.CreateBanner("bn-a", platform::BannerSize::Standard, platform::BannerPosition::Top);
    ads.LoadBanner(banner, AdRequest::ChildSafe(), {});
    // Full-screen loads and banner loads are separate calls, so both records are checked for the
    // same extras and configuration. No step is needed for the banner, as the call is recorded
    // when it is made.
    for (const char* method : {"Load", "LoadBanner"}) {
        const auto* call = ads.Calls().Last(method);
        ASSERT_NE(call, nullptr) << method;
        EXPECT_EQ(call->args["extras"]["rdp"], "1") << method;
        EXPECT_EQ(call->args["extras"]["npa"], "1") << method;
        EXPECT_EQ(call->args["extras"]["max_ad_content_rating"], "G") << method;
        EXPECT_EQ(call->args["child_directed"], true) << method;
        EXPECT_EQ(call->args["max_ad_content_rating"], "G") << method;
    }
    EXPECT_EQ(ads.Calls().Last("Load")->args["unit"], "int-a");
    EXPECT_EQ(ads.Calls().Last("LoadBanner")->args["unit"], "bn-a");
}

TEST_F(ScriptedAdsNetworkTest, FillNoFillAndLoadDelayPerUnit) {
    // The members are whether the unit fills, the error text and the load delay in seconds.
    ads.Script().units["empty"] = {false, "No fill", 0.0};
    ads.Script().units["slow"] = {true, "", 0.5};
    std::optional<AdLoadResult> empty, slow;
    ads.Load(AdKind::Interstitial, "empty", AdRequest::ChildSafe(), [&](const AdLoadResult& r) { empty = r; });
    ads.Load(AdKind::Rewarded, "slow", AdRequest::ChildSafe(), [&](const AdLoadResult& r) { slow = r; });
    // Even with a delay of zero the answer waits for the next frame.
    EXPECT_FALSE(empty);
    Step();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->Loaded());
    EXPECT_EQ(empty->error, "No fill");
    EXPECT_FALSE(slow);
    // Half a second is 30 frames. With the step above, 31 have passed since the load, so the
    // answer is due.
    Step(30);
    ASSERT_TRUE(slow);
    EXPECT_TRUE(slow->Loaded());
    EXPECT_TRUE(ads.CanShowAd(slow->adId));
}

TEST_F(ScriptedAdsNetworkTest, LoadBeforeInitialiseFails) {
    // The fixture's network is already initialised, hence a fresh one. The failure still comes
    // through the callback, a frame later.
    platform::ScriptedAdsNetwork fresh(world);
    std::optional<AdLoadResult> result;
    fresh.Load(AdKind::Interstitial, "int-a", AdRequest::ChildSafe(), [&](const AdLoadResult& r) { result = r; });
    Step();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Loaded());
}

TEST_F(ScriptedAdsNetworkTest, AShownAdBlocksInputUntilItClosesAndReportsOnceInHeadlessRuns) {
    // Two seconds are 120 frames: after 1 + 100 steps the ad must still be up, and after 30 more,
    // 131 in all, it must be gone.
    ads.Script().shows[AdKind::Interstitial] = ShowScript(kClose, 2.0);
    const int ad = LoadNow(AdKind::Interstitial, "int-a");
    ASSERT_NE(ad, 0);
    EXPECT_FALSE(ads.InputBlocked());
    testsupport::LogCapture log;
    engine::Log::SetRunReportEnabled(true);
    const long long shownAt = Frame();
    ads.Show(ad, Journal());
    EXPECT_TRUE(ads.InputBlocked()) << "a tap in the same frame must not reach the scene below";
    EXPECT_TRUE(events.empty()) << "events never arrive inside Show";
    Step();
    // The opening is reported exactly one frame after Show, not merely at some later time.
    EXPECT_EQ(events.at(0), "opened@" + std::to_string(shownAt + 1));
    EXPECT_EQ(ads.ShowingFullScreen(), AdKind::Interstitial);
    Step(100);
    EXPECT_TRUE(ads.InputBlocked());
    Step(30);
    // Switched off before the ASSERT below, which would leave the test early on failure and let
    // the setting leak into other tests.
    engine::Log::SetRunReportEnabled(false);
    EXPECT_FALSE(ads.InputBlocked());
    ASSERT_EQ(events.size(), 3u);
    // rfind with position 0 tests only the start of the text, because the frame number after it is
    // not fixed here.
    EXPECT_EQ(events[2].rfind("closed@", 0), 0u);
    // The run report must name the ad once for the whole show, not once for each event or frame.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "[ad] interstitial"), 1);
    EXPECT_FALSE(ads.CanShowAd(ad)) << "an ad shows once";
}

TEST_F(ScriptedAdsNetworkTest, ShowOutcomes) {
    struct Case {
        const char* name;
        AdKind kind;
        AdShowScript show;
        bool canShow;
        std::vector<std::string> expected;  // without frame suffixes
    };
    // The reward depends on kind and timing. Closing at 1.0 s with the reward at 0.5 s gives it;
    // closing at 0.5 s with the reward at 1.0 s does not, nor does a negative time. An
    // interstitial gets none even with a reward time of 0.1 s.
    const Case cases[] = {
        {"reward before close",
         AdKind::Rewarded,
         ShowScript(kClose, 1.0, 0.5, "coins"),
         true,
         {"opened", "impression", "reward:coins", "closed"}},
        {"closed before the reward",
         AdKind::RewardedInterstitial,
         ShowScript(kClose, 0.5, 1.0),
         true,
         {"opened", "impression", "closed"}},
        {"reward withheld", AdKind::Rewarded, ShowScript(kClose, 1.0, -1.0), true, {"opened", "impression", "closed"}},
        {"interstitials never reward",
         AdKind::Interstitial,
         ShowScript(kClose, 1.0, 0.1),
         true,
         {"opened", "impression", "closed"}},
        {"fails to open", AdKind::Interstitial, ShowScript(kFail, 1.0, 0.5, "Reward", "boom"), true, {"failed:boom"}},
        {"CanShowAd off",
         AdKind::Interstitial,
         ShowScript(kClose, 1.0),
         false,
         {"failed:The ad is not ready to be shown"}},
    };
    for (const auto& c : cases) {
        ads.Script().shows[c.kind] = c.show;
        // Set back to true before each load, so that a case which turned it off cannot affect the
        // next one.
        ads.Script().canShow = true;
        const int ad = LoadNow(c.kind, "unit");
        // Changed after the load, so the ad is loaded properly and it is the show that gets
        // refused.
        ads.Script().canShow = c.canShow;
        events.clear();
        ads.Show(ad, Journal());
        // 120 frames are two seconds, twice the longest closing time in the table.
        Step(120);
        std::vector<std::string> names;
        // Cuts off the frame number: "opened@12" becomes "opened". Without an @, find returns npos
        // and substr keeps the whole text, as with "failed:boom".
        for (const auto& e : events) names.push_back(e.substr(0, e.find('@')));
        EXPECT_EQ(names, c.expected) << c.name;
        EXPECT_FALSE(ads.InputBlocked()) << c.name;
    }
}

TEST_F(ScriptedAdsNetworkTest, ASecondShowWhileOneIsOnScreenFailsToOpen) {
    const int first = LoadNow(AdKind::Interstitial, "a");
    const int second = LoadNow(AdKind::Interstitial, "b");
    ads.Show(first, {});
    // Called in the same frame as the first Show, before that ad has reported opening; the screen
    // already counts as taken.
    ads.Show(second, Journal());
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"failed:The ad is not ready to be shown"});
    Step(120);
    // The refused attempt did not use the second ad up: it can be shown once the first has closed.
    EXPECT_TRUE(ads.CanShowAd(second));
}

TEST_F(ScriptedAdsNetworkTest, BannerPlacementAndLifecycle) {
    const int top = ads.CreateBanner("bn-a", platform::BannerSize::Standard, platform::BannerPosition::Top);
    const int bottom = ads.CreateBanner("bn-b", platform::BannerSize::Adaptive, platform::BannerPosition::Bottom);
    EXPECT_FALSE(ads.Banner(top)->Visible()) << "not before it has loaded";
    std::optional<AdLoadResult> loaded;
    ads.LoadBanner(top, AdRequest::ChildSafe(), [&](const AdLoadResult& r) { loaded = r; });
    ads.LoadBanner(bottom, AdRequest::ChildSafe(), {});
    EXPECT_FALSE(loaded);
    Step();
    ASSERT_TRUE(loaded && loaded->Loaded());
    EXPECT_TRUE(ads.Banner(top)->Visible());
    // Centred at the top: x is (1280 - 300) / 2 = 490 and y is 720 - 50 = 670, since y counts from
    // the bottom.
    EXPECT_EQ(ads.Banner(top)->RectOn(1280, 720), engine::Rect(490, 670, 300, 50));
    // An adaptive banner spans the full width. Fifteen per cent of 720 would be 108, so the height
    // of 90 shows an upper limit.
    EXPECT_EQ(ads.Banner(bottom)->RectOn(1280, 720), engine::Rect(0, 0, 1280, 90));
    EXPECT_FLOAT_EQ(ads.Banner(bottom)->RectOn(800, 400).height, 60.0f) << "15 % of a short screen";
    // Fifteen per cent of 200 is only 30, so the lower limit of 50 applies; at 400 the share
    // itself, 60, is used.
    EXPECT_FLOAT_EQ(ads.Banner(bottom)->RectOn(800, 200).height, 50.0f) << "never below 50";

    ads.HideBanner(top);
    EXPECT_FALSE(ads.Banner(top)->Visible());
    ads.ShowBanner(top);
    // Showing a hidden banner again needs neither a new load nor a step.
    EXPECT_TRUE(ads.Banner(top)->Visible());
    ads.DestroyBanner(top);
    // A destroyed banner's id no longer finds anything, so Banner gives a null result.
    EXPECT_FALSE(ads.Banner(top));
    EXPECT_EQ(ads.Calls().Count("DestroyBanner"), 1u);

    ads.Script().units["bn-x"].fill = false;
    const int empty = ads.CreateBanner("bn-x", platform::BannerSize::Standard, platform::BannerPosition::Bottom);
    ads.LoadBanner(empty, AdRequest::ChildSafe(), [&](const AdLoadResult& r) { loaded = r; });
    Step();
    // loaded still held the first banner's success until this answer replaced it, so the check
    // also proves that the callback ran.
    EXPECT_FALSE(loaded->Loaded());
    EXPECT_FALSE(ads.Banner(empty)->Visible());
}

}  // namespace
