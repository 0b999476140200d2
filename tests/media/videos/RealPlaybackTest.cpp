/*
 * Plays the sample video for real through a MediaPlayer and a VideoPlayerManager on one object. A
 * test copies the sample into the video cache or serves it from a local ContentServer, hands the
 * path to the manager and then runs frames in real time until a condition holds. The listener set
 * up in the fixture records event types in `heard` and failure codes in `errors`, and those lists,
 * the player's state and the cache folder are what the tests check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "content_server/ContentServer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "media/videos/MediaPlayer.h"
#include "media/videos/VideoPlayerManager.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using Type = MediaPlayer::EventType;

// libmpv itself, on a sample video of the bundled content copied into the video cache.
class RealPlaybackTest : public testsupport::FoundationTest {
protected:
    RealPlaybackTest() {
        // The folder has to exist before Cached runs, because copy_file does not create
        // directories.
        std::filesystem::create_directories(MediaPlayer::CacheFolder());
        auto* object = engine::GameObject::Create("Player");
        // The player is added before the manager, which takes the MediaPlayer it finds on its own
        // object.
        player = object->AddComponent<MediaPlayer>();
        manager = object->AddComponent<VideoPlayerManager>();
        player->events.Add([this](MediaPlayer*, Type type, const std::string& code) {
            heard.push_back(type);
            if (type == Type::Error) errors.push_back(code);
        });
        Step();
    }
    // The static Instance lasts longer than the test, so it is cleared for the next one.
    ~RealPlaybackTest() override { VideoPlayerManager::Instance = nullptr; }

    std::string Cached(const std::string& name) {
        const auto to = MediaPlayer::CacheFolder() / name;
        // Whatever the name, the content is the same sample. copy_file throws when the target
        // exists, so a test can cache each name only once.
        std::filesystem::copy_file(std::filesystem::path(MERROWIN_SAMPLE_VIDEO_DIR) / "row_boat.mp4", to);
        return to.string();
    }
    int Count(Type type) const { return static_cast<int>(std::count(heard.begin(), heard.end(), type)); }
    // Frames of the world in real time, as a window would run them.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
        // The condition is asked after each frame, and the result is false once the time is up.
        // The short sleep between frames leaves the decoder time to work.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return false;
    }

    MediaPlayer* player;
    VideoPlayerManager* manager;
    std::vector<Type> heard;
    std::vector<std::string> errors;
};

TEST_F(RealPlaybackTest, ASampleVideoPlaysToItsEndOnceWithItsFramesDrawn) {
    manager->SetVideoPath(Cached("row_boat.mp4"));
    ASSERT_TRUE(RunUntil([&] { return Count(Type::FirstFrameReady) > 0; })) << "no first frame";
    EXPECT_EQ(Count(Type::Started), 1);
    EXPECT_TRUE(manager->IsVideoPlaying());
    EXPECT_EQ(player->Frame()->Width(), 640);
    EXPECT_EQ(player->Frame()->Height(), 360);
    // Past the fade from black, the sample's sky is a warm orange at the top.
    ASSERT_TRUE(RunUntil([&] { return player->CurrentSeconds() > 1.0; }));
    Step();
    // The picture is 360 rows high and row 350 lies in the sky at its top, so rows count from the
    // bottom.
    const auto sky = player->Frame()->GetPixel32(320, 350);
    EXPECT_GT(sky.r, 180);
    ASSERT_TRUE(RunUntil([&] { return player->DurationSeconds() > 0; }));
    EXPECT_NEAR(player->DurationSeconds(), 12.0, 0.2);

    // The rest of the way from near the end, so the test takes seconds, not the whole video.
    manager->Seek(0.85f);
    // 0.85 of 12 seconds is 10.2, which leaves about 1.8 seconds to play.
    ASSERT_TRUE(RunUntil([&] { return Count(Type::FinishedPlaying) > 0; })) << "never finished";
    // This wait is expected to time out: a second end within half a second would fail the test.
    EXPECT_FALSE(RunUntil([&] { return Count(Type::FinishedPlaying) > 1; }, 0.5));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(manager->IsVideoPlaying());
    EXPECT_TRUE(std::filesystem::exists(MediaPlayer::CacheFolder() / "row_boat.mp4"));
}

TEST_F(RealPlaybackTest, ABrokenCachedVideoFailsByNameAndOnlyItGoesAfterASecondFailure) {
    const auto good = Cached("row_boat.mp4");
    const auto broken = MediaPlayer::CacheFolder() / "broken.mp4";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // video is opened.
    std::ofstream(broken) << "not a video, only words";
    for (int attempt = 1; attempt <= 2; ++attempt) {
        manager->SetVideoPath(broken.string());
        ASSERT_TRUE(RunUntil([&] { return static_cast<int>(errors.size()) == attempt; })) << attempt;
        EXPECT_FALSE(errors.back().empty());
        // The first failure leaves the file in place and the second removes it, so it exists only
        // while attempt is 1.
        EXPECT_EQ(std::filesystem::exists(broken), attempt == 1) << attempt;
    }
    EXPECT_EQ(Count(Type::FinishedPlaying), 0);
    EXPECT_EQ(Count(Type::FirstFrameReady), 0);
    EXPECT_TRUE(std::filesystem::exists(good));
}

TEST_F(RealPlaybackTest, AStreamFromTheContentServerSeeksByRangeRequests) {
    contentserver::ContentServer server(MERROWIN_SAMPLE_VIDEO_DIR);
    ASSERT_TRUE(server.Start());
    manager->SetVideoPath(server.Url("row_boat.mp4"));
    ASSERT_TRUE(RunUntil([&] { return Count(Type::FirstFrameReady) > 0 && player->DurationSeconds() > 0; }));
    manager->Seek(0.5f);
    ASSERT_TRUE(RunUntil([&] { return player->CurrentSeconds() >= 6.0; }));
    // Half of 12 seconds is 6. The limit of 9 allows for playback going on during the wait, but
    // not for landing far past the target.
    EXPECT_LT(player->CurrentSeconds(), 9.0);
    const auto log = server.RequestLog();
    // Status 206 is HTTP's partial content, the answer to a range request.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& request) { return request.status == 206; }));
    EXPECT_TRUE(errors.empty());
    // A stream is never deleted, nor anything of the cache.
    manager->EmptyPath();
    // This test cached nothing itself, so an empty folder also shows that streaming left no file
    // behind.
    EXPECT_TRUE(std::filesystem::is_empty(MediaPlayer::CacheFolder()));
}

}  // namespace
