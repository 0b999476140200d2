// The kids-music scene as its builder makes it, on the simulated clock: the picker and its sub-menu flag,
// the panel's intro, the back road, Done to the result and the result picture.
#include "arrangement_games/kids_music/KidsMusicScene.h"

#include <gtest/gtest.h>

#include <string>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "arrangement_games/kids_music/KidsMusicActivityPhase.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "arrangement_games/kids_music/KidsMusicResultPhase.h"
#include "activity_framework/variant_selection/VariantSelectionTable.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "tests/activity_framework/GameSceneHooks.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/ManagerFactory.h"

namespace {

using namespace com::Merrowin::KidsMusic;

// Every read of this key passes the opposite of the expected value as the default, so a key that
// was never written cannot pass for a right answer.
constexpr const char* kSubMenu = MerrowinGameConstants::IS_SUB_MENU;

// Each test starts with the lasting "App" object in place and no kids-music scene yet; Open has to
// run before Game, Choose or Back can be used.
class KidsMusicMainTest : public testsupport::FoundationTest {
protected:
    KidsMusicMainTest() {
        world.Service<engine::EventSystem>();
        world.Service<engine::AudioSystem>();
        auto* kept = engine::GameObject::Create("App");
        // Keeping this object across scene loads is what lets the raw `tracker` pointer stay valid
        // after Open or Back changes the scene.
        engine::Object::DontDestroyOnLoad(kept);
        tracker = kept->AddComponent<ActivityTrackerManager>();
        MerrowinAudioController::Create(kept->GetTransform());
        engine::SceneRegistry::Register("MainMenu", [this] { ++menuBuilds; });
        // Counting the builds lets a test tell a return to the picker within the scene from a
        // fresh load of it.
        engine::SceneRegistry::Register(KidsMusicScene::kName, [this] {
            ++builds;
            KidsMusicScene::Build();
        });
        Kestrelwood::Common::GameInitializer::PlaceOnce();
        Kestrelwood::Common::ManagerFactory::Refresh();
    }
    ~KidsMusicMainTest() override { Kestrelwood::Common::ManagerFactory::Refresh(); }

    // The steps after the load let the scene start up before a test looks at it.
    void Open() {
        world.Service<engine::SceneManager>().LoadScene(KidsMusicScene::kName);
        Step(3);
    }
    std::string Active() { return world.Service<engine::SceneManager>().ActiveSceneName(); }
    // The pulse length comes from the scene's own row in the table, so the waits below follow a
    // change there. The row must exist, as the result is used unchecked.
    static double PulseSeconds() { return VariantSelectionTable::Find(KidsMusicScene::kName)->pulseSeconds; }
    static KidsMusicGameController& Game() { return *KidsMusicGameController::instance.Get(); }
    static engine::GameObject* Shown(const std::string& name) { return engine::GameObject::Find(name); }
    // The pulse lasts two pulse lengths, and the extra 0.05 s carries the clock just past its end,
    // so the panel is open on return. The picker must be showing, since the instrument's button is
    // looked up and used unchecked.
    void Choose(const char* instrument) {
        Tap(*Shown(instrument));
        Seconds(2 * PulseSeconds() + 0.05);
    }
    void Back() {
        Tap(*Shown("BackButton"));
        Step(2);
    }

    testsupport::GameSceneHooks hooks;
    ActivityTrackerManager* tracker = nullptr;
    int builds = 0;
    int menuBuilds = 0;
};

TEST_F(KidsMusicMainTest, APickedInstrumentOpensAfterItsPulseAndItsKeysPopInOneByOne) {
    Open();
    EXPECT_EQ(tracker->CurrentSubActivity, SubActivities::KIDS_MUSIC_INSTRUMENT);
    Tap(*Shown("Xylophone"));
    // This stops 0.1 s before the pulse ends, which leaves room for a second tap while the first
    // choice is still pending.
    Seconds(2 * PulseSeconds() - 0.1);
    EXPECT_EQ(Game().PhaseIndex(), 0) << "still pulsing";
    Tap(*Shown("Piano"));
    // From 0.1 s before the end of the pulse this goes to 0.05 s after it, so the phase has
    // changed but the intro has hardly begun.
    Seconds(0.15);
    EXPECT_EQ(Game().PhaseIndex(), 1);
    EXPECT_EQ(Game().SelectedItemId(), 3) << "a second tap while the first pulses opens the first";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kSubMenu, 0), 1);
    ASSERT_NE(Shown("XylophonePanel"), nullptr);
    EXPECT_EQ(Shown("PianoPanel"), nullptr);
    // The bars came in 0.1 s apart, each sounding as it came.
    int shown = 0;
    // The sum counts the bars found so far. The bounds below are loose because the exact number
    // depends on how the steps fall around the 0.1 s spacing.
    for (int i = 0; i < 8; ++i) shown += Shown("XyloBar" + std::to_string(i)) != nullptr;
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 3);
    // Eight bars at 0.1 s apart take about 0.8 s, so one second is enough for the last.
    Seconds(1.0);
    for (int i = 0; i < 8; ++i) EXPECT_NE(Shown("XyloBar" + std::to_string(i)), nullptr) << i;
    // No bar was tapped in this test, so the entry for instrument 3 can only come from the notes
    // of the intro.
    EXPECT_TRUE(tracker->KidsMusicActivityTrackerList.contains(3)) << "the intro's notes count as played";
}

TEST_F(KidsMusicMainTest, BackFromAnInstrumentShowsThePickerWhichTakesANewChoiceAtOnce) {
    Open();
    Choose("Drums");
    ASSERT_NE(Shown("DrumPanel"), nullptr);
    Back();
    EXPECT_EQ(Game().PhaseIndex(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kSubMenu, 1), 0);
    EXPECT_FALSE(Game().SubmenuClicked);
    EXPECT_EQ(Shown("DrumPanel"), nullptr);
    EXPECT_EQ(Active(), KidsMusicScene::kName);
    // Nothing but Back's two steps lies between the return and this tap, so a picker still busy
    // with the old choice would miss it.
    Choose("Guitar");
    EXPECT_EQ(Game().PhaseIndex(), 1);
    EXPECT_NE(Shown("GuitarPanel"), nullptr);
    EXPECT_EQ(builds, 1) << "no reload";
}

TEST_F(KidsMusicMainTest, AChoiceLeftOverFromAnEarlierRunDoesNotKeepTheFirstBackOnThePicker) {
    // The flag is stored before the scene is built, as if an earlier run had ended inside an
    // instrument.
    engine::PlayerPrefs::SetInt(kSubMenu, 1);
    Open();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kSubMenu, 1), 0) << "the picker clears it";
    Back();
    EXPECT_EQ(Active(), "MainMenu");
    // The scene's name doubles as the key of the tutorial mark, apart from the sub-menu flag.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KidsMusicScene::kName, 0), 1) << "leaving marks the tutorial seen";
}

TEST_F(KidsMusicMainTest, TheFirstVisitGuidesTheChildAndTheNextVisitStartsWithoutIt) {
    Open();
    auto* tutorial = KidsMusicTutorialManager::instance.Get();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsTutorialOn());
    Choose("Piano");
    // Two seconds cover the panel's intro and the delay before the first guided step.
    Seconds(2.0);
    EXPECT_GE(tutorial->tutorialCount, 1) << "the hand is on its first key";
    EXPECT_EQ(Shown("DoneButton"), nullptr) << "Done waits for the tutorial";
    // Two presses are needed: the first closes the piano and shows the picker, the second leaves
    // the scene and so stores the mark that the next visit reads.
    Back();
    Back();
    EXPECT_EQ(Active(), "MainMenu");
    Open();
    // The instance is fetched again because `tutorial` points into the scene of the first visit.
    EXPECT_FALSE(KidsMusicTutorialManager::instance->IsTutorialOn());
    Choose("Piano");
    Seconds(KidsMusicActivityPhase::kDoneFirstSeconds + 0.1);
    ASSERT_NE(Shown("DoneButton"), nullptr) << "free play offers Done";
}

TEST_F(KidsMusicMainTest, DoneLeadsToTheResultWhichMarksTheTutorialSeenAndHidesBack) {
    Open();
    // Done is held back while the tutorial runs, so it is switched off here to reach free play at
    // once.
    KidsMusicTutorialManager::instance->SetTutorialOff();
    Choose("Drums");
    Seconds(KidsMusicActivityPhase::kDoneFirstSeconds + 0.1);
    Tap(*Shown("DoneButton"));
    Seconds(1.0);
    EXPECT_EQ(Game().PhaseIndex(), 2);
    EXPECT_EQ(Shown("DrumPanel"), nullptr);
    EXPECT_EQ(Shown("BackButton"), nullptr);
    // The mark is already stored at the result, without going back to the menu first.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KidsMusicScene::kName, 0), 1);
}

TEST(KidsMusicResultPhaseTest, PictureOneShowsAtScaleTwoAndEveryOtherAtThree) {
    // The index is the picture's number counted from zero, so picture one is the second entry,
    // with scale 2.
    const float scales[] = {3, 2, 3, 3};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(KidsMusicResultPhase::ScaleFor(i), scales[i]) << i;
}

}  // namespace
