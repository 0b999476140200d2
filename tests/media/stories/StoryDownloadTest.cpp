#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ContentServerTest.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/cache/FileManager.h"
#include "media/stories/StoryManager.h"
#include "media/stories/StoryUIElement.h"
#include "platform/Platform.h"
#include "platform/reachability/LocalReachability.h"

namespace {

using State = StoryUIElement::State;

// Encodes a real picture, so what the server hands out can be decoded as a PNG.
std::string SmallPng() {
    auto texture = engine::Texture::Create(4, 3);
    texture->Fill({200, 120, 40, 255});
    const auto bytes = engine::ImageCodec::EncodePng(*texture);
    return std::string(bytes.begin(), bytes.end());
}

// Binary mode keeps the bytes as they are. If the file cannot be opened, the result is an empty
// string and no error is raised here.
std::string Mp3() {
    std::ifstream in(std::string(MERROWIN_AUDIO_TEST_DATA) + "/tone440_half_second.mp3", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(StoryRingTest, TheRingShowsPicturesAndNarrationTogether) {
    struct Case {
        float audio, pages, fill;
    };
    // The fill is the two percentages added and divided by 200, held between 0 and 1: 50 and 100
    // give 0.75, 150 and 100 would give 1.25 and stop at 1, and -20 with 0 stops at 0.
    constexpr Case kCases[] = {{50, 100, 0.75f}, {0, 0, 0}, {100, 100, 1}, {100, 0, 0.5f}, {150, 100, 1}, {-20, 0, 0}};
    for (const auto& c : kCases)
        EXPECT_FLOAT_EQ(StoryUIElement::RingFill(c.audio, c.pages), c.fill) << c.audio << " + " << c.pages;
}

TEST(StoryOrderTest, StoriesShowOldestUploadFirstAndUnreadableDatesLast) {
    std::vector<GameData::StoryData> stories(4);
    // Each story is named after its place in this list, so the expected order 2, 3, 0, 1 reads as
    // 1600000000, 1700000200, 1700000300, then "soon", which is no number.
    const char* dates[] = {"1700000300", "soon", "1600000000", "1700000200"};
    for (int i = 0; i < 4; ++i) stories[i].StoryName = std::to_string(i), stories[i].UploadDate = dates[i];
    std::vector<std::string> order;
    for (const auto& story : StoryManager::InDisplayOrder(stories)) order.push_back(*story.StoryName);
    EXPECT_EQ(order, (std::vector<std::string>{"2", "3", "0", "1"}));
    // Capitals become small letters and the space an underscore.
    EXPECT_EQ(StoryManager::AnalyticsName("The Lion"), "the_lion");
}

// Two stories sharing their page background, served on loopback, each with a tile of its own.
class StoryDownloadTest : public testsupport::ContentServerTest {
protected:
    // The base class goes first, since Serve and Url below need its server. Reachability is set
    // before any tile exists, so that a tap finds the network up.
    void SetUp() override {
        ContentServerTest::SetUp();
        world.Service<engine::Application>().SetPersistentDataPath(data.Path());
        world.Service<engine::PreferenceStore>();
        Reachability().SetPlatformReachable(true);
        Reachability().ForceProbe(true);
        const std::string png = SmallPng();
        Serve("shared/background.png", png);
        // With the shared background, each story has five files: background, cover, two pages and
        // narration. The roll-back counts further down rest on this.
        for (const char* id : {"a", "b"}) {
            for (const char* file : {"cover.png", "p1.png", "p2.png"}) Serve(std::string(id) + "/" + file, png);
            Serve(std::string(id) + "/narration.mp3", Mp3());
        }
        manager = engine::GameObject::Create("StoryManager")->AddComponent<StoryManager>();
        // The collection has to be complete before the tiles are given their stories from it.
        manager->StoryCollection = {Story("a"), Story("b")};
        for (int i = 0; i < 2; ++i) {
            tiles[i] = engine::GameObject::Create("Tile")->AddComponent<StoryUIElement>();
            tiles[i]->manager = manager;
            tiles[i]->Init(manager->StoryCollection[i]);
        }
    }
    platform::LocalReachability& Reachability() {
        // A cast to a reference throws if the platform supplies another kind of reachability, so a
        // wrong set-up stops the test at once.
        return dynamic_cast<platform::LocalReachability&>(
            world.Service<platform::Platform>().Get<platform::Reachability>());
    }
    GameData::StoryData Story(const std::string& id) {
        GameData::StoryData story;
        story.StoryName = id;
        // The same address for each story: this is the file that two stories hold in common.
        story.PageBackgroundUrl = Url("/shared/background.png");
        story.BookCoverUrl = Url("/" + id + "/cover.png");
        story.VoiceOverUrl = Url("/" + id + "/narration.mp3");
        for (const char* page : {"p1.png", "p2.png"}) {
            GameData::StoryPageData data;
            data.ImageUrl = Url("/" + id + "/" + page);
            story.PageList.push_back(data);
        }
        return story;
    }
    // Leaving Downloading may mean success or failure, so callers check the state afterwards.
    // False means the download was still running after 1200 steps.
    bool Settled(int i) {
        return StepUntil([&] { return tiles[i]->CurrentState() != State::Downloading; }, 1200);
    }

    StoryManager* manager = nullptr;
    StoryUIElement* tiles[2] = {};
};

TEST_F(StoryDownloadTest, ADownloadFetchesPicturesAndNarrationAndOnlyOneRunsAtATime) {
    EXPECT_EQ(tiles[0]->CurrentState(), State::ToDownload);
    tiles[0]->PerformOnClickButton();
    EXPECT_EQ(tiles[0]->CurrentState(), State::Downloading);
    // The flag sits on the manager, not on the tile, which is how the first tile's download holds
    // off the second.
    EXPECT_TRUE(manager->blockDownloads);
    tiles[1]->PerformOnClickButton();  // refused while the first runs
    EXPECT_EQ(tiles[1]->CurrentState(), State::ToDownload);
    // The state alone could hide a fetch begun in the background, so the file manager is asked as
    // well.
    EXPECT_FALSE(FileManager::Instance()->IsDownloadInitiated({*manager->StoryCollection[1].VoiceOverUrl}));
    ASSERT_TRUE(Settled(0));
    EXPECT_EQ(tiles[0]->CurrentState(), State::Downloaded);
    EXPECT_TRUE(StoryUIElement::IsDownloaded(manager->StoryCollection[0]));
    // The flag has to be released at the end of a download, or no other story could be fetched.
    EXPECT_FALSE(manager->blockDownloads);
    tiles[1]->PerformOnClickButton();  // now it may
    EXPECT_EQ(tiles[1]->CurrentState(), State::Downloading);
}

TEST_F(StoryDownloadTest, OfflineATapStartsNothing) {
    // The platform still reports a network here; just the probe fails, and that is enough to
    // refuse the download.
    Reachability().ForceProbe(false);
    tiles[0]->PerformOnClickButton();
    EXPECT_EQ(tiles[0]->CurrentState(), State::ToDownload);
    EXPECT_FALSE(manager->blockDownloads);
    EXPECT_EQ(FileManager::Instance()->RunningCount(), 0u);
}

TEST_F(StoryDownloadTest, PicturesWithoutTheNarrationDoNotCountAsDownloaded) {
    const auto& story = manager->StoryCollection[0];
    // The pictures are still served, so what is missing at the end is the narration alone.
    server.SetFault("/a/narration.mp3", contentserver::ContentServer::Fault::NotFound);
    tiles[0]->PerformOnClickButton();
    ASSERT_TRUE(Settled(0));
    EXPECT_FALSE(StoryUIElement::IsDownloaded(story));
    EXPECT_EQ(tiles[0]->CurrentState(), State::ToDownload);
}

// A failed attempt takes back what it fetched, but the background the other, downloaded, story shares stays,
// and so that story stays downloaded.
TEST_F(StoryDownloadTest, AFailedDownloadRollsBackOnlyItsOwnFilesAndKeepsASharedPicture) {
    tiles[0]->PerformOnClickButton();
    ASSERT_TRUE(Settled(0));
    // Story a must be fully downloaded first, because a shared file is kept for the sake of a
    // downloaded story.
    ASSERT_EQ(tiles[0]->CurrentState(), State::Downloaded);
    server.SetFault("/b/narration.mp3", contentserver::ContentServer::Fault::ServerError);
    tiles[1]->PerformOnClickButton();
    ASSERT_TRUE(Settled(1));
    const auto& b = manager->StoryCollection[1];
    EXPECT_EQ(tiles[1]->CurrentState(), State::ToDownload);
    // A failure has to release the flag just as a success does.
    EXPECT_FALSE(manager->blockDownloads);
    // For story b this covers the background, cover and two pages; the background is expected to
    // stay in the cache.
    for (const auto& url : StoryUIElement::GetStoryImages(b)) {
        const bool shared = url == *b.PageBackgroundUrl;
        EXPECT_EQ(FileManager::IsFileDownloaded(url), shared) << url;
    }
    EXPECT_TRUE(StoryUIElement::IsDownloaded(manager->StoryCollection[0])) << "the other story lost a file";
}

TEST_F(StoryDownloadTest, RollBackKeepsWhatWasCachedBeforeAndWhatADownloadedStoryLists) {
    const auto& a = manager->StoryCollection[0];
    const auto& b = manager->StoryCollection[1];
    // Nothing downloaded: the whole story goes but for what the attempt found cached.
    auto removed = StoryUIElement::RollBackFiles(b, {*b.BookCoverUrl}, manager->StoryCollection);
    // Five files less the cover, which was cached before the attempt, leave four. The background
    // is among them, as no story is downloaded yet.
    EXPECT_EQ(removed.size(), 4u);
    EXPECT_EQ(std::count(removed.begin(), removed.end(), *b.BookCoverUrl), 0);
    tiles[0]->PerformOnClickButton();
    ASSERT_TRUE(Settled(0));
    removed = StoryUIElement::RollBackFiles(b, {}, manager->StoryCollection);
    EXPECT_EQ(std::count(removed.begin(), removed.end(), *a.PageBackgroundUrl), 0);
    // Now nothing was cached beforehand, but story a is downloaded and lists the background, so
    // again four of the five are left.
    EXPECT_EQ(removed.size(), 4u);
}

// A downloaded story whose picture has gone from the cache and cannot be fetched ends with the failure toast
// and its tile ready to download again, instead of waiting for ever.
TEST_F(StoryDownloadTest, OpeningAStoryWhosePictureFailsEndsTheWait) {
    int opened = 0;
    manager->onStoryReady = [&](const auto&, const auto&, auto) { ++opened; };
    tiles[0]->PerformOnClickButton();
    ASSERT_TRUE(Settled(0));
    // The same tap that started the download opens the story once the tile is in the Downloaded
    // state.
    tiles[0]->PerformOnClickButton();  // opens
    ASSERT_TRUE(StepUntil([&] { return opened == 1; }));
    const auto& story = manager->StoryCollection[0];
    // Taken from the cache behind the tile's back: the tile still shows Downloaded, and finds the
    // gap when it next opens the story.
    FileManager::RemoveFile(story.PageList[1].ImageUrl.value());
    server.SetFault("/a/p2.png", contentserver::ContentServer::Fault::NotFound);
    // The condition is never true, so this runs for the full 240 steps.
    StepUntil([] { return false; }, 240);  // the first tap's click effect ends
    tiles[0]->OnClick();
    StepUntil([&] { return tiles[0]->CurrentState() == State::ToDownload; });
    EXPECT_EQ(tiles[0]->CurrentState(), State::ToDownload);
    // Still 1: a story with a picture missing must not be handed on as ready.
    EXPECT_EQ(opened, 1);
}

}  // namespace
