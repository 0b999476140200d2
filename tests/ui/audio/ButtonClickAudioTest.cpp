/*
 * Checks a button's click sound from its set-up to the recorded mix. The fixture builds a canvas
 * button with a generated clip, and most tests invoke its click event directly and then read the
 * audio source. The close cases add a video player on a scripted backend, because a click may also
 * stop a video, depending on the button's name and the scene. The last test sends a scripted tap
 * instead and measures the recorded sound.
 */
#include "ui/audio/ButtonClickAudio.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AudioTest.h"
#include "CapturedWav.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/ScriptedVideoBackend.h"
#include "engine/video/VideoSystem.h"
#include "media/videos/MediaPlayer.h"
#include "media/videos/VideoPlayerManager.h"

namespace {

using engine::GameObject;

class ButtonClickAudioTest : public uitest::AudioTest {
public:
    // The instance pointer is static and outlives the test's world, so it is cleared to keep the
    // next test from reaching a player that is gone.
    ~ButtonClickAudioTest() override { VideoPlayerManager::Instance = nullptr; }

    // Only the scene's name matters to these tests, so an empty scene is enough. The step lets the
    // load finish before the button is made.
    void Load(const std::string& scene) {
        engine::SceneRegistry::Register(scene, [] {});
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step();
    }
    // A button in the middle of an overlay canvas.
    ButtonClickAudio* Button(const std::string& name, double clipSeconds = 0.3) {
        auto* canvas = engine::RectTransform::CreateObject("Canvas")->AddComponent<engine::Canvas>();
        GameObject* object = engine::RectTransform::CreateObject(name, canvas->GetTransform());
        engine::RectTransform::Of(object)->SetSizeDelta({200, 100});
        object->AddComponent<engine::Image>();
        auto* audio = object->AddComponent<ButtonClickAudio>();
        // The clip is set before the first step because the set-up that runs there hands it to the
        // audio source.
        audio->clipToBePlayed = Clip("Click", clipSeconds, 880);
        Step();  // Start wires the click
        return audio;
    }
    MediaPlayer* PlayingVideo() {
        auto* object = GameObject::Create("VideoPlayer");
        auto* player = object->AddComponent<MediaPlayer>();
        object->AddComponent<VideoPlayerManager>();
        // The scripted backend is put in place before OpenMedia, so the video runs without a file
        // or a server behind the address.
        world.Service<engine::VideoSystem>().UseFactory(
            [] { return std::make_unique<engine::ScriptedVideoBackend>(); });
        player->OpenMedia("http://127.0.0.1:1/a.mp4");
        return player;
    }
};

TEST_F(ButtonClickAudioTest, SetUpAddsTheMissingButtonAndSource) {
    auto* audio = Button("Play");
    ASSERT_TRUE(audio->button);
    ASSERT_TRUE(audio->audioSource);
    EXPECT_EQ(audio->audioSource->Clip(), audio->clipToBePlayed);
    EXPECT_FALSE(audio->audioSource->PlayOnAwake());
    // Set-up may run more than once, and the listener count of 1 below shows that it does not wire
    // the click twice. A second listener would handle every click two times.
    audio->CheckIfNullRefs();  // a second set-up
    audio->button->OnClick().Invoke();
    EXPECT_EQ(audio->button->OnClick().Count(), 1u);
}

TEST_F(ButtonClickAudioTest, AClickPlaysTheClipWithTheSourceEnabledOnlyWhileItSounds) {
    auto* audio = Button("Play", 0.5);
    audio->button->OnClick().Invoke();
    EXPECT_TRUE(audio->audioSource->Enabled());
    EXPECT_TRUE(audio->audioSource->IsPlaying());
    // The clip lasts 0.5 s, or 30 frames at 60 a second. Two more frames leave the component time
    // to see the end and disable the source.
    Step(32);
    EXPECT_FALSE(audio->audioSource->Enabled());
}

// The sound field is both the switch setting and the expected state of the click's source. The
// name field only labels the case.
struct CloseCase {
    const char* name;
    const char* button;
    const char* scene;
    bool sound;
    bool stopsVideo;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ButtonClickAudioCloseTest : public ButtonClickAudioTest, public ::testing::WithParamInterface<CloseCase> {};

// The scene is loaded before the video and the button are made, so both live in the scene under
// test. Stopping the video must not hang on the sound switch: with sound off, Close is silent and
// still stops it.
TEST_P(ButtonClickAudioCloseTest, OnlyTheCloseButtonOfTheVideoSceneStopsTheVideo) {
    const CloseCase& c = GetParam();
    Load(c.scene);
    SetSwitch(Layer::Sound, c.sound);
    MediaPlayer* video = PlayingVideo();
    auto* audio = Button(c.button);
    audio->button->OnClick().Invoke();
    EXPECT_EQ(video->IsPlaying(), !c.stopsVideo);
    EXPECT_EQ(audio->audioSource->IsPlaying(), c.sound);
}

// Each failing condition has its own case: another button in the right scene, the right button in
// another scene, and a name that differs only in case.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClickAudioCloseTest,
                         ::testing::Values(CloseCase{"CloseInVideo", "Close", "Video", true, true},
                                           CloseCase{"CloseInVideoSoundOff", "Close", "Video", false, true},
                                           CloseCase{"OtherButtonInVideo", "Play", "Video", true, false},
                                           CloseCase{"CloseElsewhere", "Close", "Story", true, false},
                                           CloseCase{"LowerCaseClose", "close", "Video", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No VideoPlayerManager is created here, so the click handler has to cope with a null instance in
// the very scene where it would look for one.
TEST_F(ButtonClickAudioTest, CloseInVideoWithoutAPlayerOnlyPlaysItsSound) {
    Load("Video");
    auto* audio = Button("Close");
    audio->button->OnClick().Invoke();
    EXPECT_TRUE(audio->audioSource->IsPlaying());
}

TEST_F(ButtonClickAudioTest, AScriptedTapIsHeardInTheCapturedMix) {
    world.Service<engine::EventSystem>();
    Button("Play", 0.3);
    const auto file = dataDir.Path() / "click.wav";
    auto& audio = world.Service<engine::AudioSystem>();
    // Recording and script start in the same frame, so the script's second 1 is also second 1 of
    // the file.
    ASSERT_TRUE(audio.StartCapture(file));
    auto parsed = engine::InputScript::Parse("at 1 tap-object \"Play\"\n");
    ASSERT_TRUE(parsed.Ok());
    world.Service<engine::InputScriptPlayer>().Play(std::move(parsed.script));
    Step(60 * 2);
    audio.StopCapture();

    uitest::CapturedWav wav(file);
    // The 0.3 s click begins at 1 s and is over by about 1.3 s. The quiet windows keep clear of
    // both edges, ending at 0.95 s and starting at 1.6 s.
    EXPECT_LT(wav.Peak(0, 0.95), 0.01) << "silent before the tap";
    EXPECT_GT(wav.Peak(1.0, 1.5), 0.2) << "the click sounds after the tap";
    EXPECT_LT(wav.Peak(1.6, 2.0), 0.01) << "and only for its length";
}

}  // namespace
