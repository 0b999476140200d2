/*
 * Checks how a list of network names joined by '|' becomes ad objects. Each name is looked up, and
 * a name for which no ad can be built is logged and left out of the result. The house network
 * makes an interstitial but no banner. The log is captured because the size of the result alone
 * cannot tell which name was dropped.
 */
#include "services/ad_kit/AdNetworkFactoryService.h"

#include <gtest/gtest.h>

#include "AdKitTest.h"
#include "LogCapture.h"
#include "services/ad_kit/RemoteService.h"

namespace {

using brm::ads::AdNetworkFactoryService;
using Network = AdNetworkFactoryService::ADNETWORK;

class AdNetworkFactoryServiceTest : public adkittest::AdKitTest {};

TEST_F(AdNetworkFactoryServiceTest, KnowsTheRemoteNamesOfSixNetworks) {
    // The lookup is exact and case-sensitive: "local" is found while "Local" is not, and an
    // unknown or empty name gives nullopt instead of a fallback network.
    const struct {
        const char* name;
        std::optional<Network> network;
    } cases[] = {
        {"adex", Network::ADEX},    {"readadex", Network::READADEX}, {"superawesome", Network::SUPERAWESOME},
        {"admob", Network::ADMOB},  {"local", Network::LOCAL},       {"ironsource", Network::IRONSOURCE},
        {"appodeal", std::nullopt}, {"Local", std::nullopt},         {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AdNetworkFactoryService::Network(c.name), c.network) << c.name;
}

TEST_F(AdNetworkFactoryServiceTest, OnlyTheHouseNetworkMakesAnInterstitialAndTheRestAreLogged) {
    testsupport::LogCapture log;
    int completions = 0;
    // The built-in list is "superawesome|adex|readadex|admob|local", so five names go in and one
    // ad comes out.
    auto ads = AdNetworkFactoryService::GetInterestialAds(brm::remote::RemoteService::INTERESTIAL_NETWORKS_KEY(),
                                                          [&] { ++completions; });
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_NE(dynamic_cast<brm::ads::InternalAds::InterstitialAd*>(ads[0].get()), nullptr);
    for (const char* name : {"superawesome", "adex", "readadex", "admob"})
        EXPECT_TRUE(log.Contains(std::string("Undefined Network Found :") + name)) << name;
    EXPECT_FALSE(log.Contains("Undefined Network Found :local"));

    // Cleared so that lines from the first call cannot satisfy the check below.
    log.Clear();
    // Repeated names are kept: "nope" is dropped and each "local" makes its own ad, which gives 2.
    // An empty completion callback is accepted when the ads are built.
    EXPECT_EQ(AdNetworkFactoryService::GetInterestialAds("nope|local|local", {}).size(), 2u);
    EXPECT_TRUE(log.Contains("Undefined Network Found :nope"));
}

TEST_F(AdNetworkFactoryServiceTest, NoNetworkMakesABanner) {
    testsupport::LogCapture log;
    EXPECT_TRUE(AdNetworkFactoryService::GetBannerAds("superawesome|adex|readadex|admob").empty());
    EXPECT_TRUE(log.Contains("Undefined Network Found :readadex"));
    log.Clear();
    EXPECT_TRUE(AdNetworkFactoryService::GetBannerAds("local").empty());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Undefined Network Found :local"));
}

}  // namespace
