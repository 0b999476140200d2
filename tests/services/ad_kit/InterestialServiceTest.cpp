/*
 * Checks how InterestialService shows an ad and then gives control back through a continuation.
 * ShowAdIfApplicable chooses from interestialAds by order, readiness and connection. With nothing
 * ready the continuation runs at once; otherwise it is held until the ad reports through
 * OnComplete or OnInComplete, and then runs after a short wait on coroutineService. The held
 * callbacks are cleared when an ad reports, so a second report does nothing. The fakes never
 * report by themselves, so the tests call those two methods in their place.
 */
#include "services/ad_kit/InterestialService.h"

#include <gtest/gtest.h>

#include <memory>

#include "AdKitTest.h"
#include "LogCapture.h"
#include "services/ad_kit/FabloCoroutine.h"

namespace {

using adkittest::FakeInterstitial;
using brm::ads::InterestialService;

class InterestialServiceTest : public adkittest::AdKitTest {
protected:
    // The base class has already built and configured the world by now, so the runner can be made
    // here. The service needs it for the wait before the continuation.
    InterestialServiceTest() { service.coroutineService = brm::coroutines::FabloCoroutine::GenericInsance(); }

    std::shared_ptr<FakeInterstitial> notReady = std::make_shared<FakeInterstitial>(false);
    std::shared_ptr<FakeInterstitial> ready = std::make_shared<FakeInterstitial>(true);
    InterestialService service;
    int continued = 0;
};

TEST_F(InterestialServiceTest, WithNothingReadyTheContinuationRunsAtOnce) {
    service.interestialAds = {notReady};
    EXPECT_FALSE(service.IsInterestialReady());
    service.ShowAdIfApplicable([&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(notReady->shows, 0);
    EXPECT_TRUE(service.timer.IsTimerDone(0.1)) << "the timer starts only with a shown ad";
}

TEST_F(InterestialServiceTest, OnlineTheFirstReadyAdShowsAfterTheOthersWereAskedToLoad) {
    auto later = std::make_shared<FakeInterstitial>(true);
    // The order is the point: the walk asks the unready ad to load, shows the next one because it
    // is ready, and stops before it reaches the last.
    service.interestialAds = {notReady, ready, later};
    service.ShowAdIfApplicable([&] { ++continued; });
    EXPECT_EQ(notReady->requests, 1);
    EXPECT_EQ(ready->requests, 0);
    EXPECT_EQ(ready->shows, 1);
    EXPECT_EQ(later->shows, 0);
    // The ad is still open as far as the service knows, so the continuation stays held.
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(service.timer.IsTimerDone(1.0));
}

TEST_F(InterestialServiceTest, TheContinuationRunsHalfASecondAfterTheAdCompletedAndOnlyOnce) {
    service.interestialAds = {ready};
    service.ShowAdIfApplicable([&] { ++continued; });
    service.OnComplete();
    // Emptied before the wait is over, which is why the second OnComplete below finds nothing to
    // run.
    EXPECT_FALSE(service._OnComplete);
    Step(20);  // a third of a second
    EXPECT_EQ(continued, 0);
    // Forty frames in all are about two thirds of a second, which is past the half second.
    Step(20);
    EXPECT_EQ(continued, 1);
    service.OnComplete();
    Step(60);
    EXPECT_EQ(continued, 1);
}

TEST_F(InterestialServiceTest, AFailedAdStillHandsBackTheContinuation) {
    service.interestialAds = {ready};
    service.ShowInterestial([&] { ++continued; });
    service.OnInComplete();
    Step(40);
    EXPECT_EQ(continued, 1);
    // A report of either kind clears both callbacks, so a late report of the other kind cannot run
    // the continuation again.
    EXPECT_FALSE(service._OnComplete);
    EXPECT_FALSE(service._OnInComplete);
}

TEST_F(InterestialServiceTest, OfflineOnlyTheHouseAdShows) {
    auto house = std::make_shared<brm::ads::InternalAds::InterstitialAd>([&] { service.OnComplete(); });
    // The panel is active as soon as it is made. Switching it off lets the ActiveSelf check below
    // prove that the service showed it.
    house->internalAdCanvas->GetGameObject()->SetActive(false);
    service.interestialAds = {ready, house};
    SetOnline(false);
    service.ShowAdIfApplicable([&] { ++continued; });
    EXPECT_EQ(ready->shows, 0);
    EXPECT_EQ(ready->requests, 0);
    ASSERT_TRUE(house->internalAdCanvas);
    EXPECT_TRUE(house->internalAdCanvas->GetGameObject()->ActiveSelf());

    // Closing the panel runs the house ad's callback, which calls service.OnComplete, so the
    // continuation again needs the half-second wait.
    house->internalAdCanvas->OnClose();
    Step(40);
    EXPECT_EQ(continued, 1);
}

TEST_F(InterestialServiceTest, OfflineWithoutAHouseAdTheFlowGoesOn) {
    service.interestialAds = {ready};
    SetOnline(false);
    service.ShowAdIfApplicable([&] { ++continued; });
    EXPECT_EQ(ready->shows, 0);
    // The ad says it is ready but may not be shown offline. The test leaves time for the delayed
    // path and does not settle whether the continuation runs sooner.
    Step(40);
    EXPECT_EQ(continued, 1);
}

TEST_F(InterestialServiceTest, WithoutARoutineRunnerTheContinuationRunsNowWithALogLine) {
    service.coroutineService = nullptr;
    service.interestialAds = {ready};
    service.ShowAdIfApplicable([&] { ++continued; });
    // Capture begins after the show, so the line found below comes from OnComplete.
    testsupport::LogCapture log;
    service.OnComplete();
    // No frame has passed: without a runner there is nothing to wait on, so the continuation runs
    // inside OnComplete.
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(log.Contains("no routine runner"));
}

TEST_F(InterestialServiceTest, AnEmptyListIsNullOrEmpty) {
    EXPECT_TRUE(service.IsAdNetworkNullOrEmpty());
    service.interestialAds = {ready};
    EXPECT_FALSE(service.IsAdNetworkNullOrEmpty());
}

}  // namespace
