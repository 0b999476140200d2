/*
 * Checks how the ad driver walks its lists of ad units and keeps a banner out of the way of an
 * interstitial. Each list is split from a remote setting, and a unit that fails to load passes the
 * request to the next one until a unit fills or the list ends. Static counters and the requested
 * ID record that walk. The tests script the network, bring the driver up, step the world so that
 * answers arrive, and then read the driver's state and the network's record of calls.
 */
#include "services/ads/AdManager.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "LogCapture.h"

namespace servicestest {
namespace {

using platform::BannerPosition;
using platform::BannerSize;

class AdManagerTest : public AdsFixture {};

TEST_F(AdManagerTest, AFailingUnitIsSkippedForTheNextOfTheList) {
    struct Case {
        const char* name;
        std::vector<std::string> failing;
        std::vector<std::string> requested;
        bool loaded;
        const char* requestedId;  // what the overlay shows afterwards
        int requests;
        int responses;
    };
    const Case kCases[] = {
        {"first fills", {}, {"int-a"}, true, "int-a", 1, 1},
        {"third fills", {"int-a", "int-b"}, {"int-a", "int-b", "int-c"}, true, "int-c", 3, 1},
        {"none fills", {"int-a", "int-b", "int-c"}, {"int-a", "int-b", "int-c"}, false, Driver::kNoId, 3, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The script outlives a case, so the failures of the one before must go first.
        network->Script().units.clear();
        for (const auto& unit : c.failing) network->Script().units[unit].fill = false;
        // Starting the driver loads ads by itself, so it waits until the first case has scripted
        // its failures. Later cases reuse the same driver.
        if (!driver) PlaceAndStart();
        // Drops the calls made during start-up or by the case before. The counters are static and
        // need the same reset, or the totals would include earlier walks.
        network->ClearCalls();
        Driver::interstitialRequestCount = Driver::interstitialResponseCount = 0;
        // Begins again at the first unit. With int-a and int-b failing, the walk takes three
        // requests and gets one response, from int-c.
        driver->InitializeInterstitial();
        Step(10);
        EXPECT_EQ(Units("Load", "interstitial"), c.requested);
        EXPECT_EQ(driver->isInterstitialAdLoaded, c.loaded);
        // When the whole list fails the ID goes back to kNoId and does not stay at the last unit
        // tried.
        EXPECT_EQ(driver->GetRequestedInterstitialAdIDs(), c.requestedId);
        EXPECT_EQ(Driver::interstitialRequestCount, c.requests);
        EXPECT_EQ(Driver::interstitialResponseCount, c.responses);
    }
}

TEST_F(AdManagerTest, TheNetworkStartsOnceChildDirectedAndEveryRequestIsChildSafe) {
    PlaceAndStart();
    testsupport::LogCapture log;
    engine::Log::SetAppLogEnabled(true);
    // A repeated call is turned away with log lines; the count of 1 below shows that the network
    // was not started again.
    driver->Initialize();
    engine::Log::SetAppLogEnabled(false);
    EXPECT_TRUE(log.Contains("ADMANAGER INITIALIZE FAILED"));
    EXPECT_TRUE(log.Contains("NO Internet Connection"));
    Step(5);
    ASSERT_EQ(network->Calls().Count("Initialize"), 1u);
    const auto& start = network->Calls().Last("Initialize")->args;
    // The fallback passed to value differs from the expected result, so a missing argument fails
    // the check. The same holds for the rating below.
    EXPECT_EQ(start.value("child_directed", false), true);
    EXPECT_EQ(start.value("max_ad_content_rating", ""), "G");

    // Start-up loads an interstitial and a rewarded ad but no banner, so the banner has to be
    // asked for before its request can be checked.
    driver->ShowBanner(0, 0);
    Step(3);
    // The values are strings: a JSON number 1 would not compare equal to "1".
    const nlohmann::json childSafe = {{"rdp", "1"}, {"npa", "1"}, {"max_ad_content_rating", "G"}};
    const auto loads = network->Calls().CallsTo("Load");
    ASSERT_EQ(loads.size(), 2u) << "one interstitial and one rewarded ad once the network is ready";
    for (const auto& call : loads) EXPECT_EQ(call.args["extras"], childSafe) << call.args.dump();
    ASSERT_EQ(network->Calls().Count("LoadBanner"), 1u);
    EXPECT_EQ(network->Calls().Last("LoadBanner")->args["extras"], childSafe);
}

TEST_F(AdManagerTest, UnitListsAreSplitOnDollarSignsKeepingEmptyParts) {
    struct Case {
        const char* setting;
        std::vector<std::string> units;
    };
    // The number of parts is one more than the number of dollar signs: "a$" has one sign and gives
    // "a" and an empty unit. An empty setting therefore gives a list of one empty unit, not an
    // empty list.
    const Case kCases[] = {{"a$b$c", {"a", "b", "c"}}, {"", {""}}, {"a$$b", {"a", "", "b"}}, {"a$", {"a", ""}}};
    Place();
    for (const Case& c : kCases) {
        NewRemoteServices::BANNER_AD_UNITS = c.setting;
        driver->GetPriorityAdsKey();
        EXPECT_EQ(driver->adUnitBannerArray, c.units) << '"' << c.setting << '"';
    }
    EXPECT_TRUE(driver->isPriorityIDReady);
}

TEST_F(AdManagerTest, AnEmptyBannerListMakesOneRequestAndTriesNoSecondUnit) {
    // This setting splits into one empty unit. The driver makes one banner for it, the load fails,
    // and there is no second unit to move on to.
    NewRemoteServices::BANNER_AD_UNITS = "";
    network->Script().units[""].fill = false;
    PlaceAndStart();
    driver->ShowBanner(0, 0);
    Step(5);
    EXPECT_EQ(Units("CreateBanner"), std::vector<std::string>{""});
    EXPECT_EQ(Driver::bannerRequestCount, 1);
    EXPECT_EQ(driver->GetRequestedBannerAdIDs(), Driver::kNoId);
}

TEST_F(AdManagerTest, LaterBannerUnitsAreAskedForAtTheFixedSizeInTheSamePlace) {
    network->Script().units["bn-a"].fill = false;
    PlaceAndStart();
    // This call asks for an adaptive banner at the top. When bn-a fails, the request for bn-b
    // keeps the position but drops the adaptive size.
    driver->ShowBanner(1, 1);
    Step(5);
    const auto banners = network->Calls().CallsTo("CreateBanner");
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].args.value("unit", ""), "bn-a");
    EXPECT_TRUE(banners[0].args.value("adaptive", false));
    EXPECT_EQ(banners[1].args.value("unit", ""), "bn-b");
    EXPECT_FALSE(banners[1].args.value("adaptive", true));
    EXPECT_TRUE(banners[1].args.value("top", false));
    EXPECT_EQ(driver->BannerPosition, Driver::kBannerTop);
    EXPECT_TRUE(driver->isBannerAdLoaded);
    EXPECT_EQ(Driver::bannerRequestCount, 2);
    EXPECT_EQ(Driver::bannerResponseCount, 1);
    ASSERT_EQ(network->Banners().size(), 1u) << "the failed view is replaced, not kept";
    EXPECT_TRUE(network->Banners()[0].Visible());
}

TEST_F(AdManagerTest, ABannerReplacedBeforeItAnsweredDoesNotMoveTheWalk) {
    network->Script().units["bn-a"].fill = false;
    // The failure of bn-a comes half a second late, when bn-c has already taken its place.
    network->Script().units["bn-a"].loadDelaySeconds = 0.5;
    PlaceAndStart();
    driver->ShowBanner(0, 0);
    NewRemoteServices::BANNER_AD_UNITS = "bn-c";
    // Splits the changed setting again; without this call the driver would still walk the old
    // list.
    driver->GetPriorityAdsKey();
    driver->ShowBanner(0, 0);
    // Sixty frames are about a second, long enough for the late failure of bn-a to arrive.
    Step(60);
    EXPECT_EQ(Units("CreateBanner"), (std::vector<std::string>{"bn-a", "bn-c"}));
    // If that failure were taken for one of bn-c, the walk would run off the end of the one-unit
    // list and the ID would become kNoId.
    EXPECT_EQ(driver->GetRequestedBannerAdIDs(), "bn-c");
    EXPECT_TRUE(driver->isBannerAdLoaded);
}

TEST_F(AdManagerTest, AnInterstitialHidesTheBannerAndTheBannerStaysHidden) {
    PlaceAndStart();
    driver->ShowBanner(0, 0);
    Step(3);
    ASSERT_TRUE(network->Banners()[0].Visible());
    Continuation next;
    driver->ShowInterstitial(next.For(world));
    // Hidden within the call itself, before a frame passes, so the banner is gone when the
    // interstitial opens.
    EXPECT_FALSE(network->Banners()[0].Visible());
    ASSERT_TRUE(StepUntilNoAd());
    Step(3);
    // The end of the ad does not bring the banner back. The caller has to do that with
    // ShowBannerForInterstitialAds.
    EXPECT_FALSE(network->Banners()[0].Visible());
    EXPECT_EQ(Driver::interstitialShowCount, 1);
    driver->ShowBannerForInterstitialAds();
    EXPECT_TRUE(network->Banners()[0].Visible());
}

TEST_F(AdManagerTest, ANetworkThatRefusesALoadedAdRunsTheContinuationAtOnce) {
    PlaceAndStart();
    ASSERT_TRUE(driver->isInterstitialAdLoaded);
    // Set after the ads have loaded, so the driver believes it has an ad and the refusal comes
    // only when it tries to show one.
    network->Script().canShow = false;
    Continuation interstitial, reward;
    driver->ShowInterstitial(interstitial.For(world));
    driver->ShowRewardedAd(reward.For(world));
    // No step is needed: no ad opens that could report its end later, so the driver runs each
    // continuation itself before it returns.
    EXPECT_EQ(interstitial.runs, 1);
    EXPECT_EQ(reward.runs, 1);
    EXPECT_EQ(network->Calls().Count("Show"), 0u);
}

}  // namespace
}  // namespace servicestest
