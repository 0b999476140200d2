/*
 * Checks the two loading overlays, the general one and the splash one, which are fetched through
 * Instance and driven by StartLoader and StopLoader. Starts are counted, so nested users share one
 * overlay and the last ordinary stop hides it, while a forced stop hides it at any count. Other
 * tests cover the fade, the text lines, the stepwise spinner, and how an instance is created, kept
 * across scenes or removed as a duplicate. One template function runs the same spinner check on
 * both overlays.
 */
#include "ui/transitions/UILoader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/dialogs/DialogTest.h"
#include "ui/transitions/LoaderTemplate.h"
#include "ui/transitions/SplashLoader.h"

namespace {

class UILoaderTest : public testsupport::DialogTest {
public:
    // Both builders are registered under their paths before a test first asks for an instance,
    // because the overlay is made from its template at that point.
    UILoaderTest() {
        engine::TemplateRegistry::Register(LoaderTemplate::kPath, &LoaderTemplate::Build);
        engine::TemplateRegistry::Register(LoaderTemplate::kSplashPath, &LoaderTemplate::BuildSplash);
    }
    UILoader* Loader() { return UILoader::Instance(); }
    // These helpers are public and static so that the spin check, which is a free function, can
    // call Angle without a fixture object.
    static float Alpha(UIPanel* panel) { return panel->GetCanvasGroup()->Alpha(); }
    static float Angle(engine::Image* spinner) { return spinner->GetTransform()->LocalEulerAngles().z; }
    static bool TextShown(engine::Text* text) { return text->GetGameObject()->ActiveSelf(); }
};

TEST_F(UILoaderTest, StartsAndStopsNestSoOnlyTheLastStopHides) {
    UILoader* loader = Loader();
    loader->StartLoader();
    loader->StartLoader();
    // The count goes 2 to 1, so the overlay has to stay on; the second stop takes it to 0.
    loader->StopLoader(false);
    Step(kFade);
    EXPECT_TRUE(loader->isLoaderOn);
    EXPECT_EQ(loader->_LoaderTriggerCount, 1);
    EXPECT_FLOAT_EQ(Alpha(loader), 1.0f);
    loader->StopLoader(false);
    EXPECT_FALSE(loader->isLoaderOn);
    // No frame lies between the stop and this check: hiding has no fade, unlike showing.
    EXPECT_FLOAT_EQ(Alpha(loader), 0.0f);
    // A stop with nothing open keeps the count at 0.
    loader->StopLoader(false);
    EXPECT_EQ(loader->_LoaderTriggerCount, 0);
    EXPECT_FALSE(loader->isLoaderOn);
}

TEST_F(UILoaderTest, AForcedStopHidesAtOnceWhateverTheCount) {
    UILoader* loader = Loader();
    for (int i = 0; i < 3; ++i) loader->StartLoader();
    Step(kFade);
    loader->StopLoader(true);
    EXPECT_FALSE(loader->isLoaderOn);
    EXPECT_FLOAT_EQ(Alpha(loader), 0.0f);
    // A forced stop still takes only one off the count, 3 to 2, and does not reset it. The count
    // can therefore be above 0 while the overlay is hidden.
    EXPECT_EQ(loader->_LoaderTriggerCount, 2);
}

TEST_F(UILoaderTest, ItFadesInOverAFifthOfASecondEvenWithTheGamePausedAndVanishesAtOnce) {
    UILoader* loader = Loader();
    // A time scale of 0 stops scaled time, so the fade can only progress on unscaled time.
    world.GetClock().SetTimeScale(0);
    loader->StartLoader();
    // Six frames are 0.1 seconds, half of the fade, so the alpha must lie strictly between its
    // ends.
    Step(6);
    EXPECT_GT(Alpha(loader), 0.0f);
    EXPECT_LT(Alpha(loader), 1.0f);
    Step(kFade);
    EXPECT_FLOAT_EQ(Alpha(loader), 1.0f);
    EXPECT_TRUE(loader->IsPanelActive);
    loader->StopLoader(false);
    EXPECT_FLOAT_EQ(Alpha(loader), 0.0f);
    EXPECT_FALSE(loader->IsPanelActive);
}

TEST_F(UILoaderTest, IsMadeOnceFromItsTemplateAboveTheSceneAndKeptAcrossLoads) {
    UILoader* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetTransform()->Parent()->GetGameObject()->Name(), "LoaderContainer");
    EXPECT_FALSE(TextShown(loader->LoaderText.Get()));
    loader->StartLoader();
    EXPECT_EQ(loader->GetGameObject()->GetComponent<engine::Canvas>()->SortingOrder(), 1000);
    // A scene change must neither replace the instance nor switch off a loader that is already
    // showing.
    Enter("Splash");
    EXPECT_EQ(Loader(), loader);
    EXPECT_TRUE(loader->isLoaderOn);
}

TEST_F(UILoaderTest, SetTextShowsTheLineAndTheNextStartHidesIt) {
    UILoader* loader = Loader();
    loader->SetText("Loading stories");
    EXPECT_TRUE(TextShown(loader->LoaderText.Get()));
    EXPECT_EQ(loader->LoaderText->GetText(), "Loading stories");
    loader->StartLoader();
    EXPECT_FALSE(TextShown(loader->LoaderText.Get()));
}

// The spinner turns 45 degrees every 0.1 s in the fixed step, only while shown; the splash loader's also
// while the game is paused.
template <class Overlay>
void ExpectStepwiseSpin(testsupport::DialogTest& test, engine::World& world, bool turnsWhilePaused) {
    // Works for any overlay type that has Instance, Loader, StartLoader and StopLoader. The last
    // argument is the one difference expected between the two overlays.
    Overlay* overlay = Overlay::Instance();
    ASSERT_NE(overlay, nullptr);
    engine::Image* spinner = overlay->Loader.Get();
    ASSERT_NE(spinner, nullptr);
    // Half a second before the first start: the spinner must not turn while nothing is shown.
    test.Step(30);
    EXPECT_FLOAT_EQ(UILoaderTest::Angle(spinner), 0.0f) << "built paused";
    overlay->StartLoader();
    for (int frame = 0; frame < 60; ++frame) {
        test.Step();
        const float angle = UILoaderTest::Angle(spinner);
        // Looked at after each frame, the angle may only be a multiple of 45, so a smooth rotation
        // would fail between two steps.
        EXPECT_NEAR(std::fmod(angle, 45.0f), 0.0f, 1e-3f) << "frame " << frame;
    }
    // Sixty frames are one second, or ten steps of 45 degrees, which makes 450. One step of
    // tolerance allows for where the first and last steps fall. The angle is expected to go past
    // 360 without wrapping.
    EXPECT_NEAR(UILoaderTest::Angle(spinner), 450.0f, 45.0f);
    world.GetClock().SetTimeScale(0);
    const float paused = UILoaderTest::Angle(spinner);
    test.Step(30);
    EXPECT_EQ(UILoaderTest::Angle(spinner) > paused, turnsWhilePaused);
    // Time runs again before the stop, so the standstill checked last comes from hiding the
    // overlay and not from the pause.
    world.GetClock().SetTimeScale(1);
    overlay->StopLoader(true);
    const float stopped = UILoaderTest::Angle(spinner);
    test.Step(30);
    EXPECT_FLOAT_EQ(UILoaderTest::Angle(spinner), stopped);
}

TEST_F(UILoaderTest, TheSpinnerTurnsInStepsOnlyWhileShownAndFollowsTheTimeScale) {
    ExpectStepwiseSpin<UILoader>(*this, world, false);
}

TEST_F(UILoaderTest, TheSplashSpinnerIgnoresTheTimeScale) { ExpectStepwiseSpin<SplashLoader>(*this, world, true); }

TEST_F(UILoaderTest, TheSplashLoaderShowsTheContentVersionOnceAndHidesItWhenStarted) {
    SplashLoader* splash = SplashLoader::Instance();
    ASSERT_NE(splash, nullptr);
    engine::Text* version = splash->VersionText.Get();
    splash->SetVersion("12");
    // The second call has to be ignored: the text keeps 12.
    splash->SetVersion("13");
    EXPECT_TRUE(TextShown(version));
    EXPECT_EQ(version->GetText(), "Content Version: 12");
    splash->StartLoader();
    EXPECT_FALSE(TextShown(version));
}

TEST_F(UILoaderTest, TheSplashLoaderMarksTheFirstEntryAndAsksForSixtyFramesWhenItStarts) {
    // The value starts at 1, and the read below falls back to -1, so a result of 0 can only have
    // been written by the loader.
    engine::PlayerPrefs::SetInt("isFirstEntry", 1);
    // A rate other than 60 is set first, so the later check cannot pass on a value that was
    // already there.
    world.GetClock().SetTargetFrameRate(30);
    SplashLoader::Instance();
    Step(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isFirstEntry", -1), 0);
    EXPECT_EQ(world.Service<engine::Application>().TargetFrameRate(), 60);
}

TEST_F(UILoaderTest, ASplashLoaderPlacedInASceneStaysThereAndASecondOneRemovesItself) {
    // Built directly without a parent, as if placed in the scene, and before Instance is called.
    // Instance must then find this one and leave it without a parent instead of building another.
    engine::GameObject* placed = LoaderTemplate::BuildSplash(nullptr);
    auto* first = placed->GetComponent<SplashLoader>();
    EXPECT_EQ(SplashLoader::Instance(), first);
    EXPECT_EQ(first->GetTransform()->Parent(), nullptr);
    // Held through a Ref, which turns false once the object is destroyed, so it can still be
    // tested after the duplicate has gone.
    engine::Ref<engine::GameObject> second = LoaderTemplate::BuildSplash(nullptr);
    Step();
    EXPECT_TRUE(log.Contains("Deleting duplicate"));
    EXPECT_FALSE(second);
    EXPECT_EQ(SplashLoader::Instance(), first);
}

}  // namespace
