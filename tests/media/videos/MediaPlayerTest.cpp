/*
 * Runs a MediaPlayer against a scripted back-end: a test opens a location, feeds events or frames
 * into `backend`, moves time on with Step and reads what the player reports. The fixture
 * subscribes to `events` and gathers what arrives in `heard`. An event takes two frames to travel
 * from the back-end to the listeners, so the tests step twice before they expect one. Other cases
 * check which locations reach the back-end, what is logged and how the sound switch mutes.
 */
#include "media/videos/MediaPlayer.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "VideoTestBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/audio/AudioController.h"

namespace {

using Type = MediaPlayer::EventType;

class MediaPlayerTest : public testsupport::VideoTest {
protected:
    MediaPlayerTest() {
        player = engine::GameObject::Create("Video")->AddComponent<MediaPlayer>();
        player->events.Add([this](MediaPlayer*, Type type, const std::string& code) { heard.push_back({type, code}); });
        // The switch is set through a static call and outlives the fixture, so the destructor
        // turns it off again.
        engine::Log::SetRunReportEnabled(true);
    }
    ~MediaPlayerTest() override { engine::Log::SetRunReportEnabled(false); }

    MediaPlayer* player;
    std::vector<engine::VideoEvent> heard;
};

TEST_F(MediaPlayerTest, EventsArriveOnALaterFrameNeverInsideTheCall) {
    player->OpenMedia(VideoFile("a.mp4"));
    backend->Emit(Type::Started);
    EXPECT_TRUE(heard.empty());
    Step();  // read from the back-end
    EXPECT_TRUE(heard.empty());
    // The first frame only took the event in; this second one hands it to the listeners.
    Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::Started);

    // A refused open takes the same delayed route: the count is still 1 right after OpenMedia and
    // reaches 2 two frames later.
    backend->refuseOpen = true;
    player->OpenMedia(VideoFile("b.mp4"));
    EXPECT_EQ(heard.size(), 1u);
    Step(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].type, Type::Error);
    EXPECT_EQ(heard[1].error, "loading failed");
}

TEST_F(MediaPlayerTest, AnEventOfMediaNoLongerOpenIsDropped) {
    player->OpenMedia(VideoFile("a.mp4"));
    backend->Emit(Type::FinishedPlaying);
    Step();
    // After one frame the end of a.mp4 is read but not yet delivered. Opening b.mp4 now must
    // discard it, and closing below must do the same to the error of b.mp4.
    player->OpenMedia(VideoFile("b.mp4"));
    backend->Emit(Type::Error, "decoder");
    Step();
    player->CloseMedia();
    // Three frames are more than an event needs, so an empty list means dropped, not late.
    Step(3);
    EXPECT_TRUE(heard.empty());
}

TEST_F(MediaPlayerTest, ALocationOutsideTheCacheOrNotOnTheWebNeverReachesTheDecoder) {
    testsupport::LogCapture log;
    // An accepted location comes first, so that a back-end exists whose call list can be checked
    // after the refusals.
    player->OpenMedia("http://127.0.0.1:1/a.mp4");
    ASSERT_NE(backend, nullptr);
    for (const std::string& refused : {VideoFile("outside.mp4", false), std::string("../Video/a.mp4"),
                                       std::string("av://lavfi:testsrc"), std::string("/etc/passwd")}) {
        player->OpenMedia(refused);
        Step(2);
        ASSERT_FALSE(heard.empty()) << refused;
        EXPECT_EQ(heard.back().type, Type::Error);
        EXPECT_EQ(heard.back().error, MediaPlayer::kRefusedLocation);
        // The refused location is still kept as the opened path, although the back-end never
        // received it.
        EXPECT_EQ(player->OpenedPath(), refused);
    }
    EXPECT_EQ(backend->calls.front(), "Open http://127.0.0.1:1/a.mp4");
    EXPECT_EQ(std::count_if(backend->calls.begin(), backend->calls.end(),
                            [](const std::string& call) { return call.starts_with("Open"); }),
              1);
    EXPECT_TRUE(log.Contains("[video] error passwd: refused location"));
}

TEST_F(MediaPlayerTest, AHeadlessRunReportsEachStepByTheVideosName) {
    testsupport::LogCapture log;
    // The reported name is the last part of the path, without the query and with its escapes left
    // as they are: Row%20Boat.mp4.
    player->OpenMedia("https://127.0.0.1:9/shows/Row%20Boat.mp4?v=2");
    for (Type type : {Type::Started, Type::FirstFrameReady, Type::FinishedPlaying}) backend->Emit(type);
    Step(2);
    EXPECT_TRUE(log.Contains("[video] started Row%20Boat.mp4"));
    EXPECT_TRUE(log.Contains("[video] first-frame Row%20Boat.mp4"));
    EXPECT_TRUE(log.Contains("[video] finished Row%20Boat.mp4"));
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(MediaPlayerTest, DecodedFramesLandInTheFrameTexture) {
    player->OpenMedia(VideoFile("a.mp4"));
    backend->DecodeFrame(64, 36);
    // One frame is enough for a picture, unlike the two an event needs.
    Step();
    ASSERT_EQ(player->Frame()->Width(), 64);
    ASSERT_EQ(player->Frame()->Height(), 36);
    EXPECT_EQ(player->Frame()->GetPixel32(10, 10).b, backend->frameColor.b);
}

TEST_F(MediaPlayerTest, SoundFollowsTheSoundSwitch) {
    player->OpenMedia(VideoFile("a.mp4"));
    Step();
    EXPECT_FALSE(backend->muted);
    // The switch is flipped while the video is open; the next frame picks it up without a new
    // open.
    LocalDataManager::Instance()->SaveData().ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Sound, false);
    Step();
    EXPECT_TRUE(backend->muted);
    LocalDataManager::Instance()->SaveData().ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Sound, true);
    Step();
    EXPECT_FALSE(backend->muted);
}

TEST_F(MediaPlayerTest, NothingOpenPlaysNothingAndReportsNoLength) {
    player->Play();
    player->Seek(10);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->DurationSeconds(), 0.0);
    EXPECT_EQ(player->CurrentSeconds(), 0.0);
}

}  // namespace
