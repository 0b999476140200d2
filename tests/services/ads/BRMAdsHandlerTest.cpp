/*
 * Sends interstitial, rewarded and banner requests through the ads facade and checks what the
 * scripted network showed, how often the continuation ran and which driver flags it saw. A test
 * sets its edition, reachability or fill values, places the objects so that the facade starts,
 * then steps the simulated clock and makes its requests. Loads, closes and continuations arrive
 * over later frames, so checks need steps between them. A Continuation hands out a callback
 * holding its own address, so it has to stay in scope until those steps are done.
 */
#include "services/ads/BRMAdsHandler.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace servicestest {
namespace {

using platform::AdKind;
using platform::AdShowScript;

class BRMAdsHandlerTest : public AdsFixture {};

TEST_F(BRMAdsHandlerTest, InterstitialsFollowTheBufferPeriodFromTheStartAndFromEachShownRequest) {
    struct Case {
        double secondsAfterStart;
        float period;  // AD_BUFFER_PERIOD as the remote settings hold it at the request
        bool shows;
    };
    // A shown ad closes after a second and the next one loads, so each request finds one loaded.
    constexpr Case kCases[] = {
        {0, 60, false},                     // the buffer runs from the facade's start
        {59, 60, false},   {61, 60, true},  // the buffer restarts here
        {71, 60, false},                    // 10 s after the shown one
        {92, 30, true},                     // a fetch shortened the period: 31 s after the last shown one
        {152, 120, false},                  // and lengthened it: 60 s after
        {213, 120, true},                   // 121 s after
    };
    PlaceAndStart();
    ASSERT_TRUE(driver->isInterstitialAdLoaded);
    int shown = 0;
    for (const Case& c : kCases) {
        StepToSecondsAfterStart(c.secondsAfterStart);
        ASSERT_TRUE(StepUntilNoAd());
        // The period changes after the clock has moved and just before the request, so the facade
        // has to read it at request time. At 92 s, 31 s have passed since the ad at 61 s: enough
        // for 30, too few for the earlier 60.
        NewRemoteServices::AD_BUFFER_PERIOD = c.period;
        Continuation next;
        facade->ShowInterstitial(next.For(world));
        EXPECT_EQ(network->ShowingFullScreen().has_value(), c.shows) << c.secondsAfterStart << " s";
        EXPECT_EQ(next.runs, c.shows ? 0 : 1)
            << "a request that shows nothing goes on at once, " << c.secondsAfterStart << " s";
        ASSERT_TRUE(StepUntilNoAd());
        Step(3);
        EXPECT_EQ(next.runs, 1) << c.secondsAfterStart << " s";
        if (c.shows) ++shown;
    }
    // The rows at 61, 92 and 213 s show, which makes three. A refused request held back and shown
    // later would raise the count.
    EXPECT_EQ(static_cast<int>(network->Calls().Count("Show")), shown) << "nothing is queued for later";
    EXPECT_EQ(reports, std::vector<std::string>(shown, "[ad] interstitial"));
}

TEST_F(BRMAdsHandlerTest, AShownInterstitialGoesOnTheFrameAfterItClosedWithTheNextOneRequested) {
    PlaceAndStart();
    StepToSecondsAfterStart(61);
    const auto loadsBefore = Units("Load", "interstitial").size();
    Continuation next;
    std::size_t loadsSeen = 0;
    // The wrapper counts loads from inside the continuation, since a count taken after the steps
    // could not tell whether the load came before it or after.
    facade->ShowInterstitial([&, record = next.For(world)] {
        record();
        loadsSeen = Units("Load", "interstitial").size();
    });
    ASSERT_TRUE(network->ShowingFullScreen());
    long long closedAt = -1;
    // Stepping one frame at a time pins down the frame of the close. The run count is checked
    // before any further step, so a continuation called from the close callback would already show
    // as one run.
    while (network->ShowingFullScreen()) {
        Step();
        if (!network->ShowingFullScreen()) closedAt = Frame();
    }
    EXPECT_EQ(next.runs, 0) << "never inside the network's close callback";
    Step(5);
    EXPECT_EQ(next.runs, 1);
    EXPECT_EQ(next.frame, closedAt + 1);
    EXPECT_TRUE(next.interstitialShowed) << "true while the continuation runs";
    EXPECT_FALSE(driver->isInterstitialAdShowed) << "cleared after it";
    EXPECT_EQ(loadsSeen, loadsBefore + 1) << "the next interstitial was asked for before it ran";
    EXPECT_EQ(Units("Load", "interstitial").back(), "int-a");
}

TEST_F(BRMAdsHandlerTest, EachContinuationRunsExactlyOnce) {
    enum class Ad { Interstitial, Reward };
    struct Case {
        const char* name;
        Ad request;
        bool rewardedFills;
        bool interstitialFills;
        AdShowScript show;  // for the kind that shows
        bool runsAtOnce;
        bool interstitialShowed;  // what the continuation sees
        bool rewardedShowed;
    };
    AdShowScript closes;
    AdShowScript failsToOpen;
    failsToOpen.outcome = AdShowScript::Outcome::FailToOpen;
    AdShowScript closedEarly;
    closedEarly.rewardAtSeconds = -1;
    const Case kCases[] = {
        {"interstitial shown", Ad::Interstitial, true, true, closes, false, true, false},
        {"interstitial failed to open", Ad::Interstitial, true, true, failsToOpen, false, false, false},
        {"interstitial not loaded", Ad::Interstitial, true, false, closes, true, false, false},
        {"rewarded shown", Ad::Reward, true, true, closes, false, false, true},
        {"rewarded failed to open", Ad::Reward, true, true, failsToOpen, false, false, false},
        {"rewarded closed early", Ad::Reward, true, true, closedEarly, false, false, false},
        {"rewarded not loaded, interstitial instead", Ad::Reward, false, true, closes, false, true, false},
        {"nothing loaded", Ad::Reward, false, false, closes, true, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        network->Script().defaultUnit.fill = true;
        // All units of a kind get the same fill value, so when it is false a load that moves on
        // from unit to unit ends without an ad.
        for (const char* unit : {"rw-a", "rw-b"}) network->Script().units[unit].fill = c.rewardedFills;
        for (const char* unit : {"int-a", "int-b", "int-c"}) network->Script().units[unit].fill = c.interstitialFills;
        const AdKind shows =
            c.request == Ad::Reward && c.rewardedFills ? AdKind::RewardedInterstitial : AdKind::Interstitial;
        // Replacing the list drops a script left unused by a round in which nothing showed. The
        // kind follows the expected ad: a reward request without a rewarded fill is scripted as an
        // interstitial.
        network->Script().shows = {{shows, c.show}};
        if (!facade) PlaceAndStart();
        // Both kinds are loaded again under this round's fill values; otherwise the request could
        // find an ad loaded in the previous round. One facade and driver serve the whole table.
        driver->InitializeInterstitial();
        driver->InitializeRewardedAd();
        Step(5);
        StepToSecondsAfterStart(SinceStart() + 61);  // past any buffer

        Continuation next;
        if (c.request == Ad::Interstitial)
            facade->ShowInterstitial(next.For(world));
        else
            facade->ShowReward(next.For(world));
        // The two rows with no ad to show run at once. A failure to open reaches the continuation
        // on a later frame, so its count is still zero here.
        EXPECT_EQ(next.runs, c.runsAtOnce ? 1 : 0);
        ASSERT_TRUE(StepUntilNoAd());
        Step(60);
        EXPECT_EQ(next.runs, 1);
        EXPECT_EQ(next.interstitialShowed, c.interstitialShowed);
        EXPECT_EQ(next.rewardedShowed, c.rewardedShowed);
        EXPECT_FALSE(driver->isInterstitialAdShowed);
        EXPECT_FALSE(driver->isRewardedAdShowed);
    }
}

TEST_F(BRMAdsHandlerTest, ARewardedAdClosedEarlyLoadsTheNextFromTheFirstUnit) {
    AdShowScript closedEarly;
    closedEarly.rewardAtSeconds = -1;
    network->Script().shows = {{AdKind::RewardedInterstitial, closedEarly}};
    network->Script().units["rw-a"].fill = false;  // the first walk ends on rw-b
    PlaceAndStart();
    ASSERT_TRUE(driver->isRewardedAdLoaded);
    // With rw-a filling again, the next load shows where the walk starts: had it gone on from
    // rw-b, the last entry in the list below would not be rw-a.
    network->Script().units["rw-a"].fill = true;
    Continuation next;
    // This request comes a few frames after the start with AD_BUFFER_PERIOD at 60 and still shows,
    // so the interstitial buffer does not hold back a rewarded ad.
    facade->ShowReward(next.For(world));
    ASSERT_TRUE(StepUntilNoAd());
    Step(3);
    EXPECT_EQ(next.runs, 1);
    EXPECT_FALSE(next.rewardedShowed);
    EXPECT_EQ(Units("Load", "rewarded_interstitial"), (std::vector<std::string>{"rw-a", "rw-b", "rw-a"}));
    EXPECT_TRUE(driver->isRewardedAdLoaded);
    EXPECT_EQ(reports, std::vector<std::string>{"[ad] rewarded_interstitial"});
}

TEST_F(BRMAdsHandlerTest, AClosedGateShowsNothingAndNeverStartsTheNetwork) {
    // These values are set before placement because PlaceAndStart calls InitializeAdManager, and
    // that call already has to be refused.
    TheAllMotherOfInit::PackageName = MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID;
    LocalDataManager::Instance()->IsHopscape = false;
    NewRemoteServices::REMOVE_NOADS = true;
    PlaceAndStart();
    StepToSecondsAfterStart(61);
    Continuation interstitial, reward;
    facade->ShowInterstitial(interstitial.For(world));
    facade->ShowReward(reward.For(world));
    facade->ShowBanner(1, 1);
    EXPECT_EQ(interstitial.runs, 1);
    EXPECT_EQ(reward.runs, 1);
    Step(5);
    EXPECT_EQ(network->Calls().Count("Initialize"), 0u);
    EXPECT_FALSE(driver->isAdManagerInitialize);
    EXPECT_TRUE(network->Banners().empty());
}

TEST_F(BRMAdsHandlerTest, OnlyTheMerrowinEditionShowsBannersTheOtherOnlyStartsTheNetwork) {
    struct Case {
        const char* package;
        bool hopscape;
        bool banner;
    };
    const Case kCases[] = {{MerrowinGameConstants::MERROWIN_BUNDLE_ID, true, true},
                           {MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID, false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.package);
        TheAllMotherOfInit::PackageName = c.package;
        LocalDataManager::Instance()->IsHopscape = c.hopscape;
        NewRemoteServices::REMOVE_NOADS = false;
        if (!facade) Place();
        facade->ShowBanner(0, 0);  // the first call starts the network, whatever the edition
        Step(5);
        EXPECT_TRUE(driver->isAdManagerInitialize);
        facade->ShowBanner(1, 1);
        Step(3);
        const auto banners = network->Banners();
        ASSERT_EQ(banners.size(), c.banner ? 1u : 0u);
        if (!c.banner) continue;
        EXPECT_TRUE(banners[0].Visible());
        EXPECT_EQ(banners[0].position, platform::BannerPosition::Top);
        EXPECT_EQ(banners[0].size, platform::BannerSize::Adaptive);
        facade->HideBanner();
        // The list copied above predates HideBanner, so the state is read again. Hiding keeps the
        // banner in the network's list.
        EXPECT_FALSE(network->Banners()[0].Visible());
        // Destroying the banner and clearing the driver's handle gives the next row an empty list,
        // which its expected count of zero needs.
        network->DestroyBanner(banners[0].id);
        driver->_bannerView = 0;
    }
}

TEST_F(BRMAdsHandlerTest, AnEmptyContinuationIsAllowedAndTheAdStillShows) {
    PlaceAndStart();
    StepToSecondsAfterStart(61);
    // Calling an empty std::function throws std::bad_function_call, so the path after the close
    // has to check it first.
    facade->ShowInterstitial({});
    EXPECT_TRUE(network->ShowingFullScreen());
    ASSERT_TRUE(StepUntilNoAd());
    Step(3);
    facade->ShowReward({});
    EXPECT_TRUE(network->ShowingFullScreen());
    ASSERT_TRUE(StepUntilNoAd());
    Step(3);
    EXPECT_EQ(reports, (std::vector<std::string>{"[ad] interstitial", "[ad] rewarded_interstitial"}));
}

TEST_F(BRMAdsHandlerTest, OfflineEveryRequestGoesOnAtOnceAndARequestLaterOnlineStartsTheNetwork) {
    internet->ForceProbe(false);
    PlaceAndStart();
    EXPECT_FALSE(driver->isAdManagerInitialize);
    StepToSecondsAfterStart(61);
    Continuation next;
    facade->ShowInterstitial(next.For(world));
    EXPECT_EQ(next.runs, 1);
    internet->ForceProbe(true);
    Continuation later;
    // This request starts the network, but no ad is loaded yet, so it goes on at once. Both kinds
    // are loaded a few frames later.
    facade->ShowReward(later.For(world));
    EXPECT_EQ(later.runs, 1);
    EXPECT_TRUE(driver->isAdManagerInitialize);
    Step(5);
    EXPECT_TRUE(driver->isInterstitialAdLoaded);
    EXPECT_TRUE(driver->isRewardedAdLoaded);
}

}  // namespace
}  // namespace servicestest
