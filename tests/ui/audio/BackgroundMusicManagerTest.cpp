/*
 * Drives the menu music manager by loading scenes, turning the music switch and calling its play
 * methods, then reads the manager's audio source. The scene rule is also asked directly, over a
 * table of names. Two tests depend on time: one counts frames up to the callback of the
 * alternating tunes, the other records the mix through the real start-up scene and looks for
 * silence and sound around the expected moment.
 */
#include "ui/audio/BackgroundMusicManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AudioTest.h"
#include "CapturedWav.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "foundation/startup/StartupScenes.h"
#include "ui/audio/AudioSwitches.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"

namespace {

class BackgroundMusicManagerTest : public uitest::AudioTest {
public:
    BackgroundMusicManager* Music() { return BackgroundMusicManager::Instance(); }
    bool Playing() { return Music()->audioSource->IsPlaying(); }
    // Registers an empty scene under the given name, so the music can react to nothing but the
    // name. The scene is built at the end of the frame, hence the step before a caller looks at
    // the source.
    void Load(const std::string& scene) {
        engine::SceneRegistry::Register(scene, [] {});
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step();
    }
};

struct SceneCase {
    const char* scene;
    bool music;
};
// GoogleTest finds this by argument-dependent lookup and prints the scene name in a failure, not
// the bytes of the struct.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene; }

class MenuMusicSceneTest : public BackgroundMusicManagerTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(MenuMusicSceneTest, MusicSoundsOnlyOutsideTheActivitiesWithTheirOwnSound) {
    EXPECT_EQ(BackgroundMusicManager::SceneAllowsMusic(GetParam().scene), GetParam().music);
}

// The names double as test names, so each must be unique and made of letters, digits or
// underscores. FeedAnimal is allowed while AnimalFeed is not, which rules out a loose match on
// parts of a name.
INSTANTIATE_TEST_SUITE_P(Scenes, MenuMusicSceneTest,
                         ::testing::Values(SceneCase{"MainMenu", true}, SceneCase{"Video", true},
                                           SceneCase{"Story", true}, SceneCase{"TracingMain", true},
                                           SceneCase{"LearningWheelActivity", true}, SceneCase{"BalloonPop", true},
                                           SceneCase{"TracingGame", false}, SceneCase{"Splash", false},
                                           SceneCase{"AnimalFeed", false}, SceneCase{"ShadowMatchActivity", false},
                                           SceneCase{"KidsDressingMain", false}, SceneCase{"VehicleAssemblyNew", false},
                                           SceneCase{"JoinDotsActivity", false}, SceneCase{"PBPMain", false},
                                           // by the scene name, exactly
                                           SceneCase{"FeedAnimal", true}, SceneCase{"ShadowMatch", true},
                                           SceneCase{"tracinggame", true}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(BackgroundMusicManagerTest, EnteringASilentSceneStopsTheMusicAndTheMenuBringsItBack) {
    Load("MainMenu");
    Music()->PlayAudio();
    ASSERT_TRUE(Playing());
    Load("TracingGame");
    EXPECT_FALSE(Playing());
    Load("MainMenu");
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Music()->audioSource->Clip(), Music()->bgAudioClip);
    // The detour through the silent scene stops the tune, so the last check shows that coming back
    // to the menu does not restart it while the switch is off.
    SetSwitch(Layer::Music, false);
    Load("TracingGame");
    Load("MainMenu");
    EXPECT_FALSE(Playing()) << "the music switch is off";
}

TEST_F(BackgroundMusicManagerTest, ASettingsChangeFollowsTheMusicSwitchWhileEnabled) {
    Load("MainMenu");
    Music()->PlayAudio();
    SetSwitch(Layer::Music, false);
    AudioSwitches::Changed.Invoke();
    EXPECT_FALSE(Playing());
    SetSwitch(Layer::Music, true);
    AudioSwitches::Changed.Invoke();
    EXPECT_TRUE(Playing());
    // The switch is on at this point, so a manager that still listened would start the tune again.
    // Stopping the source by hand makes such a start visible.
    Music()->SetEnabled(false);
    Music()->audioSource->Stop();
    AudioSwitches::Changed.Invoke();
    EXPECT_FALSE(Playing()) << "a disabled manager no longer listens";
}

// Had PlayAudio started anew, the source would hold the menu clip instead of the ten-second one
// put there by hand.
TEST_F(BackgroundMusicManagerTest, AnAlreadyPlayingTuneKeepsPlaying) {
    Music()->audioSource->SetClip(Clip("Other", 10));
    Music()->audioSource->Play();
    Music()->PlayAudio();
    EXPECT_EQ(Music()->audioSource->Clip()->Name(), "Other");
}

// The first call takes index 1 and the second index 0. Each call reports back once its own clip's
// length plus one second has passed.
TEST_F(BackgroundMusicManagerTest, AlternatingTunesStartAtTheSecondAndCallBackAfterTheirLengthAndASecond) {
    auto* music = Music();
    music->audioSource->SetLoop(false);
    music->MerrowinNewClips = {Clip("TuneA", 1.0), Clip("TuneB", 2.0)};
    int calls = 0;
    music->PlayMerrowinAudio([&] { ++calls; });
    EXPECT_EQ(music->RandomClipVal, 1);
    EXPECT_EQ(music->audioSource->Clip()->Name(), "TuneB");
    // TuneB lasts 2 s, and with the extra second the callback is due after 3 s, or 180 frames at
    // 60 a second. The checks stand at frame 178 and frame 182, two frames to either side.
    Step(60 * 3 - 2);
    EXPECT_EQ(calls, 0);
    Step(4);
    EXPECT_EQ(calls, 1);
    music->PlayMerrowinAudio([&] { ++calls; });
    EXPECT_EQ(music->RandomClipVal, 0);
    EXPECT_EQ(music->audioSource->Clip()->Name(), "TuneA");
    // The menu tune takes over: the waiting callback never comes.
    music->PlayAudio();
    // TuneA would have called back after 1 + 1 s, or 120 frames. Waiting 300 frames shows that the
    // callback was dropped, not merely late.
    Step(60 * 5);
    EXPECT_EQ(calls, 1);
}

// The real "Splash" scene, offline; the posters start the menu music 5.7 s after they start (first run).
TEST_F(BackgroundMusicManagerTest, TheMenuMusicSoundsOnceThePosterStepStartsIt) {
    engine::SceneRegistry::Register(StartupScenes::kSplash, &StartupScenes::BuildSplash);
    auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
    // The cast is to a reference, so another kind of reachability service throws std::bad_cast
    // here instead of letting the test run on the real network state.
    dynamic_cast<platform::LocalReachability&>(reach).ForceProbe(false);
    world.Service<engine::Application>().SetPackageId("com.brelmor.merrowin");
    const auto file = dataDir.Path() / "menu.wav";
    auto& audio = world.Service<engine::AudioSystem>();
    ASSERT_TRUE(audio.StartCapture(file));
    // Positions in the recording count from this moment, so clock times are reduced by it before
    // they are used on the file.
    const double captureStart = world.GetClock().UnscaledTime();
    world.Service<engine::SceneManager>().LoadScene(StartupScenes::kSplash);
    Step();  // built at the end of this frame; the posters start on the next
    const double postersStart = world.GetClock().UnscaledTime() - captureStart;
    while (world.GetClock().UnscaledTime() - captureStart < postersStart + 7.5) Step();
    audio.StopCapture();

    uitest::CapturedWav wav(file);
    ASSERT_GT(wav.Frames(), 0);
    // With the music due 5.7 s after the posters start, the quiet window ends 0.1 s before that
    // and the loud one begins 0.1 s after it. The loop above runs to 7.5 s so that the recording
    // covers the loud window's end at 7.4 s.
    EXPECT_LT(wav.Peak(postersStart + 4.3, postersStart + 5.6), 0.01) << "silent before the music starts";
    EXPECT_GT(wav.Peak(postersStart + 5.8, postersStart + 7.4), 0.1) << "the menu tune sounds";
}

}  // namespace
