/*
 * Checks which video the panel opens when the user steps forward or back. Cache puts dummy files
 * where FileManager expects a downloaded video, Mode picks downloading or streaming, and
 * JumpToVideoBy makes the step. Opened then turns the back-end's last open call into a short text
 * such as "file b" or "url b", which tells both the video and its source. Download mode steps
 * through the cached videos only, stream mode through the whole group.
 */
#include "media/videos/VideoPanel.h"

#include <gtest/gtest.h>

#include "VideoTestBackend.h"
#include "engine/core/GameObject.h"
#include "foundation/cache/FileManager.h"
#include "foundation/state/LocalDataManager.h"
#include "media/videos/VideoPlayerManager.h"

namespace {

using GameData::VideoData;

class VideoPanelTest : public testsupport::VideoTest {
protected:
    VideoPanelTest() {
        auto* player = engine::GameObject::Create("Player");
        player->AddComponent<MediaPlayer>();
        player->AddComponent<VideoPlayerManager>();
        panel = engine::GameObject::Create("VideoPanel")->AddComponent<VideoPanel>();
        for (const char* name : {"a", "b", "c"}) {
            VideoData video;
            video.VideoName = name;
            video.VideoUrl = std::string("http://127.0.0.1:1/videos/") + name + ".mp4";
            panel->relatedVideos.push_back(video);
        }
        Step();
    }
    ~VideoPanelTest() override { VideoPlayerManager::Instance = nullptr; }

    void Mode(bool download) { LocalDataManager::Instance()->SaveData().AllowDownload = download; }
    void Cache(int index) {
        const auto path = FileManager::GetFilePath(panel->relatedVideos[index].VideoUrl);
        // An output stream does not create missing folders, so they are made first. The content is
        // a dummy, as the scripted back-end decodes nothing from it.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "video";
    }
    // What the player was last asked to open: a cache file names its video by the URL it was fetched from.
    std::string Opened() {
        Step(2);
        if (!backend) return {};
        // Calls pile up over a test, so the last open counts. The result is empty when nothing was
        // opened, and the bare location when it matches no video of the group.
        std::string last;
        for (const auto& call : backend->calls) {
            if (call.starts_with("Open ")) last = call.substr(5);
        }
        for (const auto& video : panel->relatedVideos) {
            // The expected path is resolved the same way as the opened one before comparing;
            // weakly_canonical also accepts a file that no longer exists.
            const auto file = std::filesystem::weakly_canonical(FileManager::GetFilePath(video.VideoUrl)).string();
            if (last == file) return "file " + video.VideoName;
            if (last == video.VideoUrl) return "url " + video.VideoName;
        }
        return last;
    }

    VideoPanel* panel;
};

TEST_F(VideoPanelTest, StepsWrapRoundTheGroupInBothModes) {
    struct Case {
        bool download;
        int from;  // the current video's place; -1 for one not in the group
        int step;
        const char* opens;
    };
    // From place 2 a step of +1 gives 3, which wraps to 0, video a; from 0 a step of -1 wraps to
    // 2, video c. From -1 a step forward lands on 0.
    const Case cases[] = {{false, 2, +1, "url a"},  {false, 0, -1, "url c"}, {false, -1, +1, "url a"},
                          {false, 0, +1, "url b"},  {true, 2, +1, "file a"}, {true, 0, -1, "file c"},
                          {true, -1, +1, "file a"}, {true, 1, -1, "file a"}};
    for (int i = 0; i < 3; ++i) Cache(i);
    // Stream mode plays a cached neighbour from its file too, so the stream rows run on an empty cache.
    for (const auto& c : cases) {
        if (!c.download) std::filesystem::remove_all(MediaPlayer::CacheFolder());
        if (c.download)
            for (int i = 0; i < 3; ++i) Cache(i);
        Mode(c.download);
        panel->currentVideoData = c.from >= 0 ? panel->relatedVideos[c.from] : VideoData{};
        panel->currentVideoIndex = c.from;
        panel->JumpToVideoBy(c.step);
        EXPECT_EQ(Opened(), c.opens) << c.download << " " << c.from << " " << c.step;
    }
}

TEST_F(VideoPanelTest, DownloadModeStepsOnlyThroughWhatIsDownloadedAndDoesNothingWithoutIt) {
    Mode(true);
    Cache(1);
    panel->currentVideoData = panel->relatedVideos[1];
    // With b as the only download, a step either way wraps round to b itself.
    for (int step : {+1, -1}) {
        panel->JumpToVideoBy(step);
        EXPECT_EQ(Opened(), "file b") << step;
    }
    // The only download failed and was deleted: the arrows do nothing.
    std::filesystem::remove_all(MediaPlayer::CacheFolder());
    // Earlier opens are cleared, so any call found below comes from this jump.
    backend->calls.clear();
    panel->JumpToVideoBy(+1);
    Step(2);
    EXPECT_TRUE(backend->calls.empty());
    // The jump has brought the list into line with the emptied cache, and -1 means that no
    // download is current.
    EXPECT_TRUE(panel->downloadedVideos.empty());
    EXPECT_EQ(panel->downloadVideoIndex, -1);
}

TEST_F(VideoPanelTest, StreamModePlaysACachedNeighbourFromItsFile) {
    Mode(false);
    Cache(1);
    panel->currentVideoData = panel->relatedVideos[0];
    panel->currentVideoIndex = 0;
    panel->JumpToVideoBy(+1);
    EXPECT_EQ(Opened(), "file b");
    // Playing from the file still moves the place in the whole group and the current video's data.
    EXPECT_EQ(panel->currentVideoIndex, 1);
    EXPECT_EQ(panel->currentVideoData.VideoUrl, panel->relatedVideos[1].VideoUrl);
}

TEST_F(VideoPanelTest, DownloadedVideosKeepTheGroupsOrderAndFindTheCurrentOneByItsAddress) {
    // Two videos with one title: the address tells them apart.
    panel->relatedVideos[2].VideoName = "a";
    // Cached in reverse on purpose: the list must come out in the group's order, 0 then 2.
    for (int i : {2, 0}) Cache(i);
    panel->currentVideoData = panel->relatedVideos[2];
    panel->RefreshDownloadCache();
    ASSERT_EQ(panel->downloadedVideos.size(), 2u);
    EXPECT_EQ(panel->downloadedVideos[0].GlobalIndex, 0);
    EXPECT_EQ(panel->downloadedVideos[1].GlobalIndex, 2);
    // Video 2 stands at place 1 among the downloads. Matching by the title "a" would have found
    // place 0.
    EXPECT_EQ(panel->downloadVideoIndex, 1);
}

}  // namespace
