/*
 * Runs the start-up posters against the simulated clock and checks what is visible, heard and
 * stored at given moments. Start picks the edition, loads the splash scene and notes the posters'
 * start time, and StepTo then moves to offsets from it. Being offline makes initialization visible
 * as a dialog. The stored "PostersSeen" number separates a first run, which shows the posters in
 * turn, from a later run, which shows one closing picture.
 */
#include <gtest/gtest.h>

#include "tests/foundation/FoundationTest.h"
#include "LogCapture.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/startup/StartupScenes.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/posters/TwennigPosters.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {

using engine::PlayerPrefs;

constexpr const char* kMerrowin = "com.brelmor.merrowin";
constexpr const char* kMossyPip = "com.lunabell.pebblix";

// The real "Splash" scene, offline, so the start-up's Initialize shows up as the offline dialog.
class TwennigPostersTest : public testsupport::FoundationTest {
public:
    TwennigPostersTest() {
        engine::SceneRegistry::Register(StartupScenes::kSplash, &StartupScenes::BuildSplash);
        auto& reach = world.Service<platform::Platform>().Get<platform::Reachability>();
        dynamic_cast<platform::LocalReachability&>(reach).ForceProbe(false);
    }
    void Start(const char* package) {
        // The package id selects the edition, so it is set before the scene that reads it is
        // built.
        world.Service<engine::Application>().SetPackageId(package);
        world.Service<engine::SceneManager>().LoadScene(StartupScenes::kSplash);
        Step();  // built at the end of this frame; the posters start on the next
        startTime = world.GetClock().Time();
        Step();
    }
    // Steps until `seconds` after the posters started.
    void StepTo(double seconds) {
        while (world.GetClock().Time() < startTime + seconds) Step();
    }
    TwennigPosters* Posters() { return engine::GameObject::FindObjectOfType<TwennigPosters>(true); }
    // The world is offline, so initialization brings up the offline dialog; that dialog being
    // shown serves as the signal.
    bool Initialized() { return UIPopupBox::Instance()->IsShown(); }
    bool MusicPlaying() {
        auto* music = BackgroundMusicManager::Instance();
        // The manager or its source may not exist yet early in the start-up; that counts as
        // silence instead of being dereferenced.
        return music && music->audioSource && music->audioSource->IsPlaying();
    }
    // A poster that is unset or already destroyed counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& poster) { return poster && poster->ActiveSelf(); }
    static int ShownCount(const std::vector<engine::Ref<engine::GameObject>>& list) {
        int shown = 0;
        for (const auto& poster : list) shown += Shown(poster) ? 1 : 0;
        return shown;
    }

    double startTime = 0;
    testsupport::LogCapture log;
};

struct EditionCase {
    const char* package;
    double initializeAt;
    int splashScreen;
};

class PosterEditionTest : public TwennigPostersTest, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(PosterEditionTest, ShowsTheEditionsFirstPictureAndInitializesAfterItsDelay) {
    const EditionCase& c = GetParam();
    Start(c.package);
    auto* posters = Posters();
    ASSERT_NE(posters, nullptr);
    EXPECT_TRUE(Shown(posters->SplashScreens[c.splashScreen]));
    // There are two splash pictures, so 1 - index names the other edition's: 1 gives 0 and 0 gives
    // 1.
    EXPECT_FALSE(Shown(posters->SplashScreens[1 - c.splashScreen]));
    // StepTo stops at the first frame at or past the time, so it can overshoot by up to a frame.
    // Checking 0.05 s either side leaves room for that.
    StepTo(c.initializeAt - 0.05);
    EXPECT_FALSE(Initialized());
    StepTo(c.initializeAt + 0.05);
    EXPECT_TRUE(Initialized());
}

INSTANTIATE_TEST_SUITE_P(Editions, PosterEditionTest,
                         ::testing::Values(EditionCase{kMerrowin, 3.7, 1}, EditionCase{kMossyPip, 4.0, 0}));

TEST_F(TwennigPostersTest, FirstRunShowsThePostersInTurnAndMarksThemSeenAtTheLast) {
    Start(kMerrowin);
    const auto& list = Posters()->PostersList_Merrowin;
    ASSERT_EQ(list.size(), 3u);
    struct Moment {
        double at;
        int shown;
        bool music;
    };
    // Posters every 1.5 s from 5.2 s; the music 2 s after Initialize.
    for (const auto& s : {Moment{5.15, 0, false}, Moment{5.25, 1, false}, Moment{5.75, 1, true}, Moment{6.75, 2, true},
                          Moment{8.15, 2, true}}) {
        // The posters appear at 5.2, 6.7 and 8.2 s and the music at 3.7 + 2 = 5.7 s. The samples
        // lie just around these times, and the run is still unmarked at 8.15 s.
        StepTo(s.at);
        EXPECT_EQ(ShownCount(list), s.shown) << s.at;
        EXPECT_EQ(MusicPlaying(), s.music) << s.at;
        EXPECT_EQ(PlayerPrefs::GetInt("PostersSeen", 0), 0) << s.at;
    }
    StepTo(8.25);
    EXPECT_EQ(ShownCount(list), 3);
    // The mark comes with the third poster, not at the start, so a run cut short earlier shows the
    // posters again.
    EXPECT_EQ(PlayerPrefs::GetInt("PostersSeen", 0), 1);
    EXPECT_EQ(ShownCount(Posters()->PostersList), 0) << "the other edition's posters stay hidden";
    EXPECT_EQ(ShownCount(Posters()->targetImage), 0);
}

TEST_F(TwennigPostersTest, LaterRunShowsTheClosingPictureWithTheMusicAndCountsTheRun) {
    // Stored before the start, so that the posters take the later-run path.
    PlayerPrefs::SetInt("PostersSeen", 1);
    Start(kMossyPip);
    auto* posters = Posters();
    StepTo(4.05);
    EXPECT_TRUE(Initialized());
    StepTo(6.45);
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FALSE(Shown(posters->targetImage[1]));
    StepTo(6.55);
    EXPECT_TRUE(MusicPlaying());
    // For this edition the closing picture is index 1, although its splash picture is index 0; the
    // two lists are ordered differently.
    EXPECT_TRUE(Shown(posters->targetImage[1]));
    EXPECT_FALSE(Shown(posters->targetImage[0]));
    EXPECT_EQ(PlayerPrefs::GetInt("PostersSeen"), 2);
    // Well past the time a first run would need for its posters, to show that none appear and the
    // run is counted once, from 1 to 2.
    StepTo(12);
    EXPECT_EQ(ShownCount(posters->PostersList), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PostersSeen"), 2);
}

TEST_F(TwennigPostersTest, TheLogosSoundFollowsTheStartUpSoundWhileTheSplashShows) {
    Start(kMerrowin);
    auto* init = engine::GameObject::FindObjectOfType<TheAllMotherOfInit>(true);
    ASSERT_NE(init, nullptr);
    ASSERT_TRUE(init->audioClips && init->audioController);
    auto* logo = init->audioController->GetAudioSource();
    // Taken from the clip itself, so the expected times follow if the sound's length changes.
    const double chime = init->audioClips->Length();
    StepTo(chime - 0.05);
    EXPECT_FALSE(logo->IsPlaying()) << "not over the start-up sound";
    StepTo(chime + 0.1);
    EXPECT_TRUE(logo->IsPlaying());
    StepTo(chime + init->audioController->GetAudioLength("logo") + 0.1);
    EXPECT_FALSE(logo->IsPlaying()) << "once, not looping";
}

TEST_F(TwennigPostersTest, PostersTakenAwayBeforeTheLastLeaveTheRunUnseen) {
    Start(kMerrowin);
    // This lies between the second poster at 6.7 s and the last at 8.2 s. Destroying the object
    // must also stop the pending steps, or the mark would be set before 10 s.
    StepTo(7.0);
    engine::Object::Destroy(Posters()->GetGameObject());
    StepTo(10.0);
    EXPECT_EQ(Posters(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("PostersSeen", 0), 0);
}

TEST_F(TwennigPostersTest, PostersSurviveTheSceneSwitch) {
    engine::SceneRegistry::Register("MainMenu", [] {});
    Start(kMerrowin);
    // The switch comes before the first poster is due, so reaching the mark at 8.2 s shows that
    // the sequence carried on in the new scene.
    world.Service<engine::SceneManager>().LoadScene("MainMenu");
    StepTo(8.25);
    ASSERT_NE(Posters(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("PostersSeen", 0), 1);
}

TEST_F(TwennigPostersTest, AnEmptyPosterListCountsAsSeenInsteadOfReadingPastIt) {
    world.Service<engine::Application>().SetPackageId(kMerrowin);
    auto* posters = engine::GameObject::Create("Posters")->AddComponent<TwennigPosters>();
    // Start is not used here, so the time StepTo measures from is set by hand. With no posters the
    // mark is already set by 5.5 s, and the index stays at 0.
    startTime = world.GetClock().Time();
    StepTo(5.5);
    EXPECT_EQ(PlayerPrefs::GetInt("PostersSeen", 0), 1);
    EXPECT_EQ(posters->i, 0);
    EXPECT_TRUE(log.Contains("no start-up component"));
}

TEST_F(TwennigPostersTest, MusicIsNotStartedWhenSwitchedOff) {
    // Logging is switched on because the check below needs the log line. It shows that the music
    // step was reached by 6 s, so the silence comes from the setting and not from looking too
    // early.
    PlayerPrefs::SetInt("LogsEnabled", 1);
    LocalDataManager::Instance()->SaveData().ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Music, false);
    Start(kMerrowin);
    StepTo(6.0);
    EXPECT_TRUE(log.Contains("BG Music is Playing"));
    EXPECT_FALSE(MusicPlaying());
}

}  // namespace
