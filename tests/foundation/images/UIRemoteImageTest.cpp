/*
 * Runs remote images against a loopback server and checks when they ask for a picture, what they
 * show and what they log. MakeRemote builds an image that reports to a shared counter. A test then
 * steps frames, moves the image in or out of view, or calls LoadImage or SetUrl, and reads the
 * outcome from the server's request log, the captured app log and the RawImage. The request counts
 * tell a download from a cache hit. Checks that nothing happened first step enough frames for it
 * to have happened.
 */
#include "foundation/images/UIRemoteImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RemoteImageFixture.h"
#include "TempDir.h"
#include "foundation/reachability/BRInternet.h"

namespace {

class UIRemoteImageLoadTest : public testsupport::RemoteImageFixture {
public:
    // The lambda runs while the object is still inactive, so the URL, the flag and the callback
    // are in place before the image starts. Set after activation, they could miss the first
    // visibility check. The callback captures the test, so images of one test add to the same
    // picturesLoaded.
    UIRemoteImage* MakeRemote(const std::string& name, const std::string& url, bool loadOnVisible = true) {
        return MakeImage<UIRemoteImage, engine::RawImage>(name, [&](UIRemoteImage& image) {
            image._imageUrl = url;
            image.isLoadOnVisible = loadOnVisible;
            image.OnPictureLoaded = [this] { ++picturesLoaded; };
        });
    }
    // Gives what the display element holds, which can differ from downloadedTex: a picture may be
    // downloaded and yet not shown.
    static const std::shared_ptr<engine::Texture>& Shown(UIRemoteImage* image) {
        return image->GetComponent<engine::RawImage>()->GetTexture();
    }

    int picturesLoaded = 0;
};

TEST_F(UIRemoteImageLoadTest, APictureInViewLoadsOnlyOnceItHasBeenInViewForOneAndAHalfSeconds) {
    const std::string url = ServePicture("cover.png");
    UIRemoteImage* image = MakeRemote("Cover", url);

    // 60 * 14 / 10 is 84 frames, or 1.4 s, just short of the delay. Multiplying first matters,
    // since 14 / 10 alone would be 1 in whole numbers.
    Step(kFramesPerSecond * 14 / 10);
    EXPECT_EQ(AllRequests(), 0u) << "nothing is asked before 1.5 s";
    EXPECT_TRUE(image->IsInvoking(RemoteImagePanel::kLoadImageCall));
    EXPECT_FALSE(image->downloadedTex);

    // Another 12 frames reach 1.6 s in total, so the request has to fall between 1.4 and 1.6 s.
    // Waiting and already loaded both count as asked, because a quick answer may end the wait.
    EXPECT_TRUE(StepUntil([&] { return image->IsWaiting() || image->downloadedTex; }, kFramesPerSecond * 2 / 10))
        << "asked once the 1.5 s are up";
    ASSERT_TRUE(StepUntil([&] { return image->downloadedTex != nullptr; }));
    EXPECT_EQ(image->downloadedTex->Width(), kLargeSide);
    EXPECT_EQ(Shown(image), image->downloadedTex);
    EXPECT_EQ(image->rawImage.Get(), image->GetComponent<engine::RawImage>()) << "the element found is kept";
    EXPECT_EQ(picturesLoaded, 1);
    EXPECT_EQ(Requests("/cover.png"), 1u);
}

TEST_F(UIRemoteImageLoadTest, LeavingTheViewWithinTheDelayLoadsNothingAndComingBackStartsOver) {
    const std::string url = ServePicture("item.png");
    UIRemoteImage* image = MakeRemote("Item", url);
    // Sixty frames use up 1 s of the 1.5 s, so the load is scheduled but not yet due when the
    // image leaves.
    Step(kFramesPerSecond);
    MoveOutOfView(image);
    EXPECT_FALSE(image->IsInvoking(RemoteImagePanel::kLoadImageCall));
    Step(kFramesPerSecond * 3);
    EXPECT_EQ(AllRequests(), 0u);
    EXPECT_FALSE(image->downloadedTex);
    EXPECT_FALSE(log.Contains(RemoteImagePanel::kFailLog)) << "nothing was waiting, so nothing failed";

    MoveIntoView(image);
    // Had the first second still counted, the load would be due 30 frames after the return; 84
    // quiet frames show that the count began anew.
    Step(kFramesPerSecond * 14 / 10);
    EXPECT_EQ(AllRequests(), 0u) << "the 1.5 s count again from the return";
    ASSERT_TRUE(StepUntil([&] { return image->downloadedTex != nullptr; }));
    EXPECT_EQ(Shown(image), image->downloadedTex);
}

TEST_F(UIRemoteImageLoadTest, OneOfTwoImagesOfTheSameUrlLeavingTheViewLeavesTheOtherItsPicture) {
    const std::string url = ServePicture("shared.png");
    UIRemoteImage* leaving = MakeRemote("Leaving", url);
    UIRemoteImage* staying = MakeRemote("Staying", url);
    // Both must be waiting before one leaves, because leaving is logged as a failure only for an
    // image that waits for an answer.
    ASSERT_TRUE(StepUntil([&] { return leaving->IsWaiting() && staying->IsWaiting(); }));
    ASSERT_TRUE(FileManager::Instance()->IsDownloadInitiated({url})) << "both wait for one shared download";

    MoveOutOfView(leaving);
    EXPECT_FALSE(leaving->IsWaiting());
    EXPECT_TRUE(log.Contains(std::string(RemoteImagePanel::kFailLog) + url)) << "its own wait ends as a failure";
    EXPECT_TRUE(FileManager::Instance()->IsDownloadInitiated({url})) << "the shared download goes on";

    ASSERT_TRUE(StepUntil([&] { return staying->downloadedTex != nullptr; }));
    EXPECT_EQ(Shown(staying), staying->downloadedTex);
    // Ten more frames give a stray answer time to reach the image that left, so the two checks
    // below mean something.
    Step(10);
    EXPECT_FALSE(leaving->downloadedTex) << "no answer reaches the image that left";
    EXPECT_FALSE(Shown(leaving));
    EXPECT_EQ(Requests("/shared.png"), 1u);

    // Back in view, the one that left finds the picture in the cache.
    MoveIntoView(leaving);
    ASSERT_TRUE(StepUntil([&] { return leaving->downloadedTex != nullptr; }));
    EXPECT_EQ(Requests("/shared.png"), 1u);
    // One callback came from each image, although the server was asked once.
    EXPECT_EQ(picturesLoaded, 2);
}

// With four bytes a pixel, side 10 gives 400 bytes and side 20 gives 1,600. Both textures end up
// in downloadedTex and raise the callback; the size only decides whether the RawImage gets the
// texture and whether the too-small line is logged.
TEST_F(UIRemoteImageLoadTest, ATextureUnderAThousandBytesRaisesTheCallbackButIsNotShown) {
    struct Case {
        const char* name;
        int side;
        bool shown;
    };
    constexpr Case kCases[] = {
        {"small.png", kSmallSide, false},  // 400 bytes
        {"large.png", kLargeSide, true},   // 1,600 bytes
    };
    for (const auto& c : kCases) {
        // The log and the counter are shared by the cases. Without clearing, the too-small line of
        // the first case would make the second one fail.
        log.Clear();
        picturesLoaded = 0;
        UIRemoteImage* image = MakeRemote(c.name, ServePicture(c.name, c.side), false);
        // Loading on view is off here, so the direct call starts the load without the 1.5 s delay.
        image->LoadImage();
        ASSERT_TRUE(StepUntil([&] { return image->downloadedTex != nullptr; })) << c.name;
        EXPECT_EQ(picturesLoaded, 1) << c.name;
        EXPECT_EQ(log.Contains(RemoteImagePanel::kTooSmallLog), !c.shown) << c.name;
        EXPECT_EQ(Shown(image) == image->downloadedTex, c.shown) << c.name;
    }
}

TEST_F(UIRemoteImageLoadTest, SetUrlLoadsAtOnceOnlyWhenAskedAndAPictureIsNeverReplaced) {
    const std::string first = ServePicture("first.png");
    const std::string second = ServePicture("second.png");

    // With loading on view off as well, SetUrl is the only thing that could start a request here.
    UIRemoteImage* waiting = MakeRemote("Waiting", "", false);
    waiting->SetUrl(first);
    Step(kFramesPerSecond);
    EXPECT_EQ(AllRequests(), 0u) << "loading on a new URL is off by default";
    EXPECT_EQ(waiting->_imageUrl, first);

    UIRemoteImage* image = MakeRemote("Eager", "", false);
    image->isLoadOnRecieveUrl = true;
    int ownCallback = 0;
    // The wait begins inside SetUrl, so IsWaiting() is checked without stepping a frame.
    image->SetUrl(first, [&] { ++ownCallback; });
    EXPECT_TRUE(image->IsWaiting());
    ASSERT_TRUE(StepUntil([&] { return image->downloadedTex != nullptr; }));
    EXPECT_EQ(ownCallback, 1) << "a given callback replaces the one set before";
    EXPECT_EQ(picturesLoaded, 0);

    // Kept to compare by identity later: the same texture object must remain, not merely an equal
    // picture.
    const auto picture = image->downloadedTex;
    image->SetUrl(second);
    Step(kFramesPerSecond);
    EXPECT_EQ(image->_imageUrl, second) << "the URL is still stored";
    EXPECT_EQ(Requests("/second.png"), 0u);
    EXPECT_EQ(image->downloadedTex, picture);
    EXPECT_EQ(Shown(image), picture);
    EXPECT_EQ(ownCallback, 1);
    EXPECT_TRUE(image->OnPictureLoaded) << "no callback given keeps the one there";
}

TEST_F(UIRemoteImageLoadTest, AnEmptyUrlNeverLoadsAndLeavingTheViewDoesNothing) {
    UIRemoteImage* image = MakeRemote("Empty", "");
    // Two seconds outlast the delay, and the direct LoadImage covers the path without one. As
    // neither leaves the image waiting, moving out of view has no wait to end and logs no failure.
    Step(kFramesPerSecond * 2);
    image->LoadImage();
    MoveOutOfView(image);
    Step(kFramesPerSecond);
    EXPECT_EQ(AllRequests(), 0u);
    EXPECT_FALSE(image->downloadedTex);
    EXPECT_FALSE(log.Contains(RemoteImagePanel::kFailLog));
}

// Loading on view is off for all three images, so after the explicit load of the first, only the
// returning internet can start another. The three stand for the cases: already filled, empty and
// enabled, empty but disabled.
TEST_F(UIRemoteImageLoadTest, TheInternetComingBackReloadsEveryEnabledImageThatIsStillEmpty) {
    const std::string shownUrl = ServePicture("shown.png");
    const std::string emptyUrl = ServePicture("empty.png");
    const std::string offUrl = ServePicture("off.png");
    UIRemoteImage* shown = MakeRemote("Shown", shownUrl, false);
    shown->LoadImage();
    ASSERT_TRUE(StepUntil([&] { return shown->downloadedTex != nullptr; }));
    UIRemoteImage* empty = MakeRemote("Empty", emptyUrl, false);
    UIRemoteImage* off = MakeRemote("Off", offUrl, false);
    off->GetGameObject()->SetActive(false);

    BRInternet* internet = BRInternet::Instance();
    ASSERT_NE(internet, nullptr);
    // The fixture forces the probe to fail, so this call reports offline and the request count
    // stays at the one for shown.png. The call after ForceProbe(true) is the one that sets off the
    // reload.
    EXPECT_FALSE(internet->Status());  // offline: nothing is announced
    EXPECT_EQ(AllRequests(), 1u);
    Reachability().ForceProbe(true);
    EXPECT_TRUE(internet->Status());

    ASSERT_TRUE(StepUntil([&] { return empty->downloadedTex != nullptr; }));
    Step(10);
    EXPECT_EQ(Requests("/empty.png"), 1u);
    EXPECT_EQ(Requests("/shown.png"), 1u) << "a shown picture loads nothing more";
    EXPECT_EQ(Requests("/off.png"), 0u) << "a disabled image does not listen";
    EXPECT_FALSE(off->downloadedTex);
}

TEST_F(UIRemoteImageLoadTest, AFailedLoadIsLoggedAndTheNextTriggerTriesAgain) {
    const std::string url = ServePicture("retry.png");
    // Downloads depend on the platform's reachability, not on the probe: the other tests load
    // pictures while the probe is forced to fail.
    Reachability().SetPlatformReachable(false);
    UIRemoteImage* image = MakeRemote("Retry", url);
    // Two seconds take the image past its delay, so the load is tried and fails while offline.
    Step(kFramesPerSecond * 2);
    EXPECT_TRUE(log.Contains(std::string(RemoteImagePanel::kFailLog) + url));
    EXPECT_FALSE(image->downloadedTex);
    EXPECT_FALSE(image->IsWaiting());

    Reachability().SetPlatformReachable(true);
    // The image is still in view, so it has to leave and return to trigger a new attempt.
    MoveOutOfView(image);
    MoveIntoView(image);
    ASSERT_TRUE(StepUntil([&] { return image->downloadedTex != nullptr; }));
    EXPECT_EQ(Shown(image), image->downloadedTex);
}

// Covers both moments at which a disable can strike: while an answer is awaited, and while the
// delayed load is only scheduled.
TEST_F(UIRemoteImageLoadTest, ADisabledImageHearsNoAnswerAndMakesNoLateRequest) {
    const std::string url = ServePicture("late.png");
    UIRemoteImage* loading = MakeRemote("Loading", url, false);
    loading->LoadImage();
    ASSERT_TRUE(loading->IsWaiting());
    loading->GetGameObject()->SetActive(false);
    // The download belongs to FileManager, not to the image, so it finishes and fills the cache
    // that the second attempt uses.
    ASSERT_TRUE(StepUntil([&] { return FileManager::IsFileDownloaded(url); })) << "the download itself goes on";
    Step(10);
    EXPECT_FALSE(loading->downloadedTex);
    EXPECT_FALSE(loading->GetComponent<engine::RawImage>()->GetTexture());

    // Enabled again and coming into view, it starts over and finds the cached copy.
    loading->isLoadOnVisible = true;
    loading->GetGameObject()->SetActive(true);
    MoveOutOfView(loading);
    MoveIntoView(loading);
    ASSERT_TRUE(StepUntil([&] { return loading->downloadedTex != nullptr; }));
    EXPECT_EQ(Requests("/late.png"), 1u);

    const std::string scheduledUrl = ServePicture("scheduled.png");
    UIRemoteImage* scheduled = MakeRemote("Scheduled", scheduledUrl);
    // Disabled after 1 s, the image has 0.5 s of its delay left; the two seconds that follow would
    // let a surviving schedule fire.
    Step(kFramesPerSecond);
    scheduled->GetGameObject()->SetActive(false);
    Step(kFramesPerSecond * 2);
    EXPECT_EQ(Requests("/scheduled.png"), 0u) << "a load scheduled before the disable is dropped";
}

TEST_F(UIRemoteImageLoadTest, BuiltInPicturesLoadWithinTheCallAndAMissingOneIsOnlyLogged) {
    testsupport::TempDir resources;
    // Resources are looked up under this folder, so the variable must be set before SetUrl and
    // stay set until both loads have been tried.
    setenv("MERROWIN_RESOURCES", resources.Path().c_str(), 1);
    std::filesystem::create_directories(resources.Path() / "Covers");
    std::ofstream(resources.Path() / "Covers" / "Kite.png", std::ios::binary) << Png(kLargeSide);

    UIRemoteImage* local = MakeRemote("Local", "", false);
    local->isLoadOnRecieveUrl = true;
    // The name has no extension although the file is Kite.png. The checks follow without a step,
    // so the picture must be there when SetUrl returns. The null callback keeps the counting one.
    local->SetUrl("Covers/Kite", nullptr, true);
    EXPECT_TRUE(local->isLocal);
    ASSERT_TRUE(local->downloadedTex);
    EXPECT_EQ(Shown(local), local->downloadedTex);
    EXPECT_EQ(picturesLoaded, 1);

    UIRemoteImage* missing = MakeRemote("Missing", "", false);
    missing->isLoadOnRecieveUrl = true;
    missing->SetUrl("Covers/Missing", nullptr, true);
    // The variable can go before the checks because the load has already ended within SetUrl.
    unsetenv("MERROWIN_RESOURCES");
    EXPECT_FALSE(missing->downloadedTex);
    EXPECT_EQ(picturesLoaded, 1) << "an absent resource is no picture";
    EXPECT_TRUE(log.Contains(std::string(RemoteImagePanel::kFailLog) + "Covers/Missing"));
    EXPECT_EQ(AllRequests(), 0u);
}

}  // namespace
