/*
 * Checks the two house ads, which are made from registered templates instead of being loaded from
 * a network. The interstitial makes its panel when it is built, and closing the panel runs the
 * completion callback; the banner makes its object hidden and switches it on and off. A destroyed
 * object reads as empty and is made again by the next ShowAd. Without a template both log and stay
 * empty, and the interstitial then completes on ShowAd so that its caller is not left waiting.
 */
#include "services/ad_kit/InterstitialAd.h"

#include <gtest/gtest.h>

#include "AdKitTest.h"
#include "LogCapture.h"
#include "engine/scene/TemplateRegistry.h"
#include "services/ad_kit/BannerAd.h"

namespace {

using brm::ads::InternalAds::BannerAd;
using brm::ads::InternalAds::InterstitialAd;

class HouseAdsTest : public adkittest::AdKitTest {};

TEST_F(HouseAdsTest, TheInterstitialShowsItsPanelAndCompletesWhenItCloses) {
    int completions = 0;
    InterstitialAd ad([&] { ++completions; });
    ASSERT_TRUE(ad.internalAdCanvas);
    EXPECT_TRUE(ad.internalAdCanvas->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(ad.IsAdReady());
    EXPECT_EQ(InternalAd::Instance(), ad.internalAdCanvas.Get());

    ad.internalAdCanvas->OnClose();
    EXPECT_EQ(completions, 1);
    // The callback runs inside OnClose, but the panel goes away only as the frame ends, so canvas
    // is checked after a step.
    Step();
    EXPECT_FALSE(ad.internalAdCanvas);
}

TEST_F(HouseAdsTest, AClosedInterstitialIsMadeAgainOnTheNextShow) {
    int completions = 0;
    InterstitialAd ad([&] { ++completions; });
    ad.internalAdCanvas->OnClose();
    // Lets the closed panel disappear, so that ShowAd finds none and has to make a new one.
    Step();
    ad.ShowAd();
    ASSERT_TRUE(ad.internalAdCanvas);
    ad.internalAdCanvas->OnClose();
    // The new panel is tied to the same callback, so each of the two closes adds one completion.
    EXPECT_EQ(completions, 2);
}

TEST_F(HouseAdsTest, WithoutItsTemplateTheInterstitialLogsAndLetsTheFlowGoOn) {
    // Removed before the ad is built, because the constructor already tries to make the panel.
    engine::TemplateRegistry::Unregister(InterstitialAd::internalAdPath);
    testsupport::LogCapture log;
    int completions = 0;
    InterstitialAd ad([&] { ++completions; });
    EXPECT_FALSE(ad.internalAdCanvas);
    EXPECT_FALSE(log.Lines().empty());
    ad.ShowAd();
    EXPECT_EQ(completions, 1);
}

TEST_F(HouseAdsTest, TheBannerIsMadeHiddenAndShownOnRequest) {
    BannerAd banner;
    // Ready means that the banner's object exists, not that it is visible: it is still hidden
    // here.
    ASSERT_TRUE(banner.IsReady());
    EXPECT_FALSE(banner.localBanner->ActiveSelf());
    banner.ShowAd(brm::ads::BannerPos::BOTTOM);
    EXPECT_TRUE(banner.localBanner->ActiveSelf());
    banner.HideAd();
    EXPECT_FALSE(banner.localBanner->ActiveSelf());

    engine::Object::Destroy(banner.localBanner.Get());
    Step();
    EXPECT_FALSE(banner.IsReady());
    banner.ShowAd(brm::ads::BannerPos::TOP);
    EXPECT_TRUE(banner.IsReady());
    EXPECT_TRUE(banner.localBanner->ActiveSelf());
}

TEST_F(HouseAdsTest, WithoutItsTemplateTheBannerIsNeverReady) {
    engine::TemplateRegistry::Unregister(BannerAd::internalAdPath);
    testsupport::LogCapture log;
    BannerAd banner;
    banner.ShowAd(brm::ads::BannerPos::TOP);
    banner.HideAd();
    EXPECT_FALSE(banner.IsReady());
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
