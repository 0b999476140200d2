/*
 * Checks how BannerService chooses one banner from an ordered list. Showing goes to the first
 * banner that reports ready, while hiding goes to the whole list, whichever banner was shown. The
 * connection state is read when the service is built and then kept, so a test must set it before
 * the constructor runs.
 */
#include "services/ad_kit/BannerService.h"

#include <gtest/gtest.h>

#include <memory>

#include "AdKitTest.h"

namespace {

using adkittest::FakeBanner;
using brm::ads::BannerPos;
using brm::ads::BannerService;

class BannerServiceTest : public adkittest::AdKitTest {
protected:
    std::shared_ptr<FakeBanner> notReady = std::make_shared<FakeBanner>(false);
    std::shared_ptr<FakeBanner> first = std::make_shared<FakeBanner>(true);
    std::shared_ptr<FakeBanner> second = std::make_shared<FakeBanner>(true);
};

TEST_F(BannerServiceTest, ShowsTheFirstReadyBannerAtItsPosition) {
    BannerService service({notReady, first, second});
    // bannerPos holds the enum as an int. BOTTOM differs from the fake's initial TOP, so shownAt
    // proves that the position was passed on.
    service.bannerPos = static_cast<int>(BannerPos::BOTTOM);
    service.ShowBannerAd(true);
    EXPECT_TRUE(service.bannerAdEnabled);
    EXPECT_EQ(notReady->shows, 0);
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(first->shownAt, BannerPos::BOTTOM);
    EXPECT_EQ(second->shows, 0);

    service.ShowBannerAd(false);
    EXPECT_FALSE(service.bannerAdEnabled);
    // One hide for each banner gives 1 + 1 + 1 = 3, including the two that were not shown.
    EXPECT_EQ(notReady->hides + first->hides + second->hides, 3);
}

TEST_F(BannerServiceTest, OfflineWhenMadeItNeverShowsABanner) {
    SetOnline(false);
    BannerService service({first});
    EXPECT_FALSE(service._netAvailable);
    SetOnline(true);
    // _netAvailable still holds the offline state, so the request is recorded in bannerAdEnabled
    // but no banner is shown.
    service.ShowBannerAd(true);
    EXPECT_TRUE(service.bannerAdEnabled);
    EXPECT_EQ(first->shows, 0);
}

TEST_F(BannerServiceTest, NoReadyBannerShowsNothing) {
    BannerService service({notReady});
    service.ShowNetworkBannerAd(0);
    EXPECT_EQ(notReady->shows, 0);
}

TEST_F(BannerServiceTest, FromTheRemoteListItHasNoBanners) {
    // The default constructor builds its banners from the remote list, and the factory makes none
    // for those networks, so both calls below must cope with an empty list.
    BannerService service;
    EXPECT_TRUE(service._netAvailable);
    EXPECT_TRUE(service.IsAdNetworkNullOrEmpty());
    service.ShowBannerAd(true);
    service.ShowBannerAd(false);
}

}  // namespace
