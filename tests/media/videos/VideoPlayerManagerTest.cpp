/*
 * Checks how VideoPlayerManager ties a MediaPlayer to the controls and the view around it. Scene
 * builds the player with its button, overlay, slider and a counting view; SetVideoPath then opens
 * a video and so provides the back-end that Emit uses. Emit sends an event and runs the two frames
 * it needs, so the manager has reacted when it returns. Further cases cover which manager is the
 * shared Instance, when a failing file is deleted and how times are written.
 */
#include "media/videos/VideoPlayerManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VideoTestBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/state/LocalDataManager.h"
#include "media/videos/VideoPanel.h"

namespace {

using Type = MediaPlayer::EventType;

// The playing view, counting what the player asks of it.
class CountingPanel : public VideoPanel {
public:
    // Steps are only recorded, so a test sees what the manager asked for without another video
    // being opened.
    void JumpToVideoBy(int step) override { jumps.push_back(step); }
    void PressBack() override { ++backs; }
    std::vector<int> jumps;
    int backs = 0;
};

class VideoPlayerManagerTest : public testsupport::VideoTest {
protected:
    // Instance is static, so a manager of this test must not be left in it for the next one.
    ~VideoPlayerManagerTest() override { VideoPlayerManager::Instance = nullptr; }

    // The player as the scene places it: pause button, buffering overlay, slider and playing view.
    VideoPlayerManager* Scene() {
        auto* root = engine::GameObject::Create("root");
        // While the root is inactive the manager does not wake up, which leaves time to set its
        // references below.
        root->SetActive(false);
        auto* object = engine::GameObject::Create("Player", root->GetTransform());
        object->AddComponent<MediaPlayer>();
        auto* manager = object->AddComponent<VideoPlayerManager>();
        // The button, overlay, slider and view are created outside the root, so destroying the
        // root does not take them along.
        manager->pauseButton = engine::RectTransform::CreateObject("Pause")->AddComponent<engine::Button>();
        manager->bufferPanel = engine::GameObject::Create("Buffer");
        manager->slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
        panel = engine::GameObject::Create("VideoPanel")->AddComponent<CountingPanel>();
        manager->videoPanel = panel;
        root->SetActive(true);
        Step();
        return manager;
    }
    bool PauseShown(VideoPlayerManager* manager) {
        // The button counts as shown only if it is both visible and able to be pressed.
        return manager->pauseButton->GetGameObject()->ActiveSelf() && manager->pauseButton->Interactable();
    }
    void Emit(Type type, std::string code = {}) {
        backend->Emit(type, std::move(code));
        Step(2);
    }

    // Set by Scene to the view of the newest player; null before the first call.
    CountingPanel* panel = nullptr;
};

TEST_F(VideoPlayerManagerTest, TheFirstManagerServesUntilItGoesThenTheNewestStillAlive) {
    auto* first = engine::GameObject::Create("first")->AddComponent<VideoPlayerManager>();
    auto* second = engine::GameObject::Create("second")->AddComponent<VideoPlayerManager>();
    auto* third = engine::GameObject::Create("third")->AddComponent<VideoPlayerManager>();
    // Later managers do not take over while the first one is alive.
    EXPECT_EQ(VideoPlayerManager::Instance.Get(), first);

    engine::GameObject::Destroy(first->GetGameObject());
    Step();
    // The newest survivor follows, not the next in line: third is chosen although second is still
    // there.
    EXPECT_EQ(VideoPlayerManager::Instance.Get(), third);
    engine::GameObject::Destroy(second->GetGameObject());
    engine::GameObject::Destroy(third->GetGameObject());
    Step();
    EXPECT_FALSE(VideoPlayerManager::Instance);
    // With no manager left Instance was empty, so the next one created takes the place.
    auto* fourth = engine::GameObject::Create("fourth")->AddComponent<VideoPlayerManager>();
    EXPECT_EQ(VideoPlayerManager::Instance.Get(), fourth);
}

TEST_F(VideoPlayerManagerTest, TheMediaPlayerIsThePlacedOneElseTheOneOnItsObject) {
    auto* object = engine::GameObject::Create("Video");
    auto* own = object->AddComponent<MediaPlayer>();
    auto* manager = object->AddComponent<VideoPlayerManager>();
    EXPECT_EQ(manager->mediaPlayer.Get(), own);

    // Placed before the root is activated, as a scene builder does.
    auto* root = engine::GameObject::Create("root");
    root->SetActive(false);
    auto* placed = engine::GameObject::Create("player", root->GetTransform())->AddComponent<MediaPlayer>();
    auto* other = engine::GameObject::Create("manager", root->GetTransform());
    other->AddComponent<MediaPlayer>();
    auto* placedManager = other->AddComponent<VideoPlayerManager>();
    // The object has a MediaPlayer of its own, yet the reference set before activation must win
    // over it.
    placedManager->mediaPlayer = placed;
    root->SetActive(true);
    EXPECT_EQ(placedManager->mediaPlayer.Get(), placed);
}

TEST_F(VideoPlayerManagerTest, OpeningRunsTheStartedCallbacksAtOnceAndAgainWhenPlaybackStarts) {
    auto* manager = Scene();
    int started = 0;
    manager->SetPlayerStartedAction([&] { ++started; });
    const auto file = VideoFile("a.mp4");
    manager->SetVideoPath(file);
    // The callbacks run inside SetVideoPath, before any frame, and a second time on the Started
    // event. A callback therefore has to cope with running twice for one video.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(manager->mediaURL, file);
    // Counts as playing from the open on, before the back-end has reported a start.
    EXPECT_TRUE(manager->IsVideoPlaying());
    Emit(Type::Started);
    EXPECT_EQ(started, 2);
}

TEST_F(VideoPlayerManagerTest, ThePauseButtonShowsOnlyBetweenPlayAndPauseOrStop) {
    auto* manager = Scene();
    manager->SetVideoPath(VideoFile("a.mp4"));
    EXPECT_TRUE(PauseShown(manager));
    manager->Pause();
    EXPECT_FALSE(PauseShown(manager));
    EXPECT_FALSE(manager->IsVideoPlaying());
    manager->Play();
    EXPECT_TRUE(PauseShown(manager));
    backend->time = 12;
    manager->Stop();
    EXPECT_FALSE(PauseShown(manager));
    EXPECT_FALSE(manager->IsVideoPlaying());
    // Stop goes back to the beginning, here from 12 seconds to 0, where Pause only hides the
    // button and halts.
    EXPECT_EQ(backend->time, 0.0);
    // The end of a video leaves it as it was.
    manager->Play();
    Emit(Type::FinishedPlaying);
    EXPECT_TRUE(PauseShown(manager));
}

TEST_F(VideoPlayerManagerTest, TheFirstFrameZeroesTheSliderAndHidesTheBufferingOverlay) {
    auto* manager = Scene();
    // The slider and the overlay start in the opposite state, so the checks below can only pass
    // through the event.
    manager->slider->SetValue(0.6f);
    manager->ToggleBuffer(true);
    manager->SetVideoPath(VideoFile("a.mp4"));
    Emit(Type::FirstFrameReady);
    EXPECT_EQ(manager->slider->Value(), 0.0f);
    EXPECT_FALSE(manager->bufferPanel->ActiveSelf());
}

TEST_F(VideoPlayerManagerTest, TheEndOfAVideoGoesOnOrBackByAutoplay) {
    struct Case {
        bool autoplay;
        bool viewActive;
        std::vector<int> jumps;
        int backs;
    };
    // With autoplay the end moves on by one video whether or not the view is active. Without it
    // the view goes back, but only while it is active.
    for (const Case& c :
         {Case{true, true, {1}, 0}, Case{true, false, {1}, 0}, Case{false, true, {}, 1}, Case{false, false, {}, 0}}) {
        // Each round builds a new player and view, so the counts start at zero.
        auto* manager = Scene();
        LocalDataManager::Instance()->SaveData().Autoplay = c.autoplay;
        panel->GetGameObject()->SetActive(c.viewActive);
        manager->SetVideoPath(VideoFile("a.mp4"));
        Emit(Type::FinishedPlaying);
        EXPECT_EQ(panel->jumps, c.jumps) << c.autoplay << c.viewActive;
        EXPECT_EQ(panel->backs, c.backs) << c.autoplay << c.viewActive;
        // Stop, close and a new open end nothing.
        manager->Stop();
        manager->EmptyPath();
        manager->SetVideoPath(VideoFile("b.mp4"));
        // Three frames are more than an event needs, so a false end caused by the calls above
        // would have arrived by now.
        Step(3);
        EXPECT_EQ(panel->jumps, c.jumps);
        EXPECT_EQ(panel->backs, c.backs);
        // The parent is the root made by Scene. Destroying it removes this round's manager, so the
        // next round's becomes the shared Instance.
        engine::GameObject::Destroy(manager->GetGameObject()->GetTransform()->Parent()->GetGameObject());
        Step();
    }
}

TEST_F(VideoPlayerManagerTest, ACachedVideoIsDeletedOnlyWhenItFailsASecondTime) {
    auto* manager = Scene();
    const auto failing = VideoFile("bad.mp4");
    const auto good = VideoFile("good.mp4");
    manager->SetVideoPath(failing);
    Emit(Type::Error, "unrecognized file format");
    // The first failure is only remembered: the file and the current path both stay.
    EXPECT_TRUE(std::filesystem::exists(failing));
    EXPECT_EQ(manager->mediaURL, failing);

    manager->SetVideoPath(failing);
    // A newer request before the error arrives: the file that failed is the one deleted.
    backend->Emit(Type::Error, "unrecognized file format");
    Step();
    // One frame has passed, so the error is read but not yet delivered. Changing the path now
    // shows that deletion goes by the video that failed; going by mediaURL would remove the good
    // file.
    manager->mediaURL = good;
    Step();
    EXPECT_FALSE(std::filesystem::exists(failing));
    EXPECT_TRUE(std::filesystem::exists(good));
}

TEST_F(VideoPlayerManagerTest, NothingOutsideTheCacheIsEverDeleted) {
    auto* manager = Scene();
    const auto outside = VideoFile("outside.mp4", false);
    // Refused before the decoder: the player's own error.
    for (const std::string& path : {outside, "file://" + outside}) {
        // Two attempts, because a second failure is what gets a cached file deleted.
        for (int attempt = 0; attempt < 2; ++attempt) {
            manager->SetVideoPath(path);
            Step(2);
        }
    }
    // A stream named like the file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The path part of this address is exactly the local file's path, so taking the stream for
        // a file would delete it.
        manager->SetVideoPath("http://127.0.0.1:1" + outside);
        Emit(Type::Error, "loading failed");
    }
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(VideoPlayerManagerTest, SeekingAndTheSliderValueFollowTheDurationAndIgnoreAnUnknownOne) {
    auto* manager = Scene();
    manager->SetVideoPath(VideoFile("a.mp4"));
    backend->time = 30;
    // No duration has been set yet, so the value is 0 and a seek leaves the position at 30.
    EXPECT_EQ(manager->GetSliderValue(), 0.0);
    manager->Seek(0.5f);
    EXPECT_EQ(backend->time, 30.0);

    backend->duration = 200;
    manager->Seek(0.25f);
    // 0.25 of 200 seconds is 50, and reading back 50 of 200 gives 0.25 again.
    EXPECT_EQ(backend->time, 50.0);
    EXPECT_DOUBLE_EQ(manager->GetSliderValue(), 0.25);
    // NaN fails every comparison, so simple range limits would not stop it; the seek must leave
    // the position alone.
    manager->Seek(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(backend->time, 50.0);
}

TEST_F(VideoPlayerManagerTest, ReleasingTheSliderSeeksToItsValueAndPlays) {
    auto* manager = Scene();
    manager->SetVideoPath(VideoFile("a.mp4"));
    backend->duration = 100;
    // Pressing pauses the video for as long as the slider is held.
    manager->OnPointerDown();
    EXPECT_FALSE(manager->IsVideoPlaying());
    manager->slider->SetValue(0.4f);
    manager->OnPointerUp(*manager->slider);
    // 0.4 of 100 seconds is 40; the tolerance is there because 0.4 has no exact float value.
    EXPECT_NEAR(backend->time, 40.0, 1e-4);
    EXPECT_TRUE(manager->IsVideoPlaying());
    EXPECT_TRUE(PauseShown(manager));
}

TEST(VideoPlayerManagerTimeTest, TimesShowMinutesAndSecondsOfTheSpan) {
    // Fractions are cut, not rounded: 59.9 stays 00:59. Full hours are dropped, so 3725 seconds,
    // which is 1 hour, 2 minutes and 5 seconds, reads 02:05. Negative times and NaN read as zero.
    const std::pair<double, const char*> cases[] = {{0, "00:00"},           {65, "01:05"}, {3725, "02:05"},
                                                    {59.9, "00:59"},        {-3, "00:00"}, {599.99, "09:59"},
                                                    {std::nan(""), "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(VideoPlayerManager::FormatTime(seconds), text) << seconds;
}

}  // namespace
