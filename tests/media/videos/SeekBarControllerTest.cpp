/*
 * Checks when the seek bar's slider follows playback and when it belongs to the finger on it. The
 * fixture opens a video of 100 seconds standing at 30, so a slider value is the position divided
 * by 100. Tests then move `backend->time`, press and release through the seek bar, and see whether
 * the slider went along.
 */
#include "media/videos/SeekBarController.h"

#include <gtest/gtest.h>

#include "VideoTestBackend.h"
#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "media/videos/VideoPlayerManager.h"

namespace {

class SeekBarControllerTest : public testsupport::VideoTest {
protected:
    SeekBarControllerTest() {
        auto* root = engine::GameObject::Create("root");
        // The root stays inactive until the references below are set, so the components wake up
        // with their fields in place.
        root->SetActive(false);
        auto* playerObject = engine::GameObject::Create("Player", root->GetTransform());
        playerObject->AddComponent<MediaPlayer>();
        manager = playerObject->AddComponent<VideoPlayerManager>();
        auto* sliderObject = engine::GameObject::Create("Seek", root->GetTransform());
        slider = sliderObject->AddComponent<engine::Slider>();
        manager->slider = slider;
        seekBar = sliderObject->AddComponent<SeekBarController>();
        seekBar->playerListenerObject = playerObject;
        seekBar->videoPlayerDataManager = manager;
        root->SetActive(true);
        Step();
        manager->SetVideoPath(VideoFile("a.mp4"));
        backend->duration = 100;
        backend->time = 30;
        Step();
    }
    ~SeekBarControllerTest() override { VideoPlayerManager::Instance = nullptr; }

    VideoPlayerManager* manager;
    engine::Slider* slider;
    SeekBarController* seekBar;
    engine::PointerEventData press;
};

TEST_F(SeekBarControllerTest, TheSliderFollowsPlaybackOnlyWhilePlaying) {
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    manager->Pause();
    backend->time = 60;
    Step();
    // While paused the slider keeps 0.3 although the position is now 60; it catches up on the
    // first frame after Play.
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    manager->Play();
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.6f);
}

TEST_F(SeekBarControllerTest, FromThePressUntilTwoSecondsAfterTheReleaseTheSliderStaysWhereTheChildPutIt) {
    seekBar->OnPointerDown(press);
    backend->time = 50;
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);

    slider->SetValue(0.8f);
    seekBar->OnPointerUp(press);
    // The release seeks to the slider's value: 0.8 of 100 seconds is 80.
    EXPECT_NEAR(backend->time, 80.0, 1e-3);
    EXPECT_TRUE(manager->IsVideoPlaying());
    // Playback still reports the old place for a while: the slider does not jump back.
    backend->time = 31;
    Seconds(1.9);
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
    // 1.9 and 0.2 make 2.1 seconds, just past the hold, so the slider takes the reported 31 of
    // 100.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(slider->Value(), 0.31f);
}

TEST_F(SeekBarControllerTest, ANewPressDuringTheGraceKeepsTheSliderHeld) {
    seekBar->OnPointerDown(press);
    seekBar->OnPointerUp(press);
    Seconds(1.5);
    seekBar->OnPointerDown(press);
    // By now 2.5 seconds have passed since the release. The first hold would have run out, so only
    // the second press can still be holding the slider.
    Seconds(1.0);
    backend->time = 90;
    Step();
    EXPECT_FALSE(seekBar->isSliderAllowed);
    EXPECT_NE(slider->Value(), 0.9f);
}

TEST_F(SeekBarControllerTest, TheNextVideoStartingLetsTheSliderFollowAgain) {
    seekBar->OnPointerDown(press);
    // There is no release and no frame in between: opening a video is enough to free the slider.
    manager->SetVideoPath(VideoFile("b.mp4"));
    EXPECT_TRUE(seekBar->isSliderAllowed);
}

}  // namespace
