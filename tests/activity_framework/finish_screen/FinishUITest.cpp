/*
 * Runs the finish panel through simulated time: banner, stars, optional OK button, sounds,
 * confetti, closing, and the continuation the caller passes to ShowFinishStars. The loaded scene
 * matters, because it decides when the continuation runs and whether the panel speaks praise, so
 * tests enter a scene before showing the panel. The panel is a singleton that survives scene loads
 * and is fetched through Instance. Results are read from alpha and scale values, from counters in
 * the continuations, and from captured log lines, which also reveal the sounds played.
 */
#include "activity_framework/finish_screen/FinishUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/audio/AudioController.h"
#include "ui/pages/GameInitializer.h"
#include "ui/particles/ParticleController.h"
#include "ui/particles/ParticlesHolderTemplate.h"

namespace {

using Kestrelwood::Common::GameInitializer;

constexpr const char* kLearning = "ColoringActivity";
constexpr const char* kBalloonPop = "BalloonPop";
constexpr const char* kPuzzle = "PuzzleActivity";
// The unit of the timing tolerances: half a frame in StepTo, and two frames, about 0.033 s, for
// the moment a continuation runs.
constexpr double kFrame = 1.0 / 60.0;

// A holder with the fountains but no "Celebration".
engine::GameObject* BuildHolderWithoutCelebration(engine::Transform* parent) {
    engine::GameObject* root = ParticlesHolderTemplate::Build(parent);
    auto* controller = root->GetComponentInChildren<ParticleController>(true);
    // Just the list entry is removed; the objects under root stay as the template built them.
    std::erase_if(controller->Particles,
                  [](const ParticleElements& e) { return e.ParticleTag == ParticleController::ON_CELEBRATION; });
    return root;
}

// A world with the finish panel's and the particles' templates and three scenes: a learning game, balloon
// pop and the puzzle (which speaks its own praise).
class FinishUITest : public testsupport::ActivitySceneTest {
public:
    FinishUITest() {
        // The praise word is drawn at random; a fixed seed makes the draws repeat from run to run.
        engine::Random::InitState(11);
        // Tests find star counts and played sounds in the log, so logging is on before a panel is
        // shown.
        engine::Log::SetRunReportEnabled(true);
        engine::Log::SetAppLogEnabled(true);
        GameInitializer::MerrowinMainSceneIsLoaded = false;
        UseParticles();
        RegisterStandIns({kLearning, kBalloonPop, kPuzzle});
        // Comes last, since the scenes have to be registered before one can be loaded.
        Enter(kLearning);
    }
    ~FinishUITest() override {
        // This flag and the two log switches are static and outlive the fixture. Left changed,
        // they would alter the fanfare delay or the log output of the next test.
        GameInitializer::MerrowinMainSceneIsLoaded = false;
        engine::Log::SetRunReportEnabled(false);
        engine::Log::SetAppLogEnabled(false);
        world.Shutdown();  // the singletons' statics start afresh for the next test in this process
    }

    void Enter(const char* scene) {
        scenes.LoadScene(scene);
        Step(2);
    }
    double Now() const { return world.GetClock().Time(); }
    // How often a show's continuation ran, and when (seconds after the show).
    struct Continuation {
        int runs = 0;
        // -1 means not run yet; a real run gives zero or more, because the clock does not go back
        // before the show.
        double ranAt = -1;
    };
    // The continuation is captured by reference, so the caller's struct has to live until the show
    // has run it or dropped it. The start time is copied.
    void ShowTimed(FinishUI* panel, Continuation& continuation) {
        const double start = Now();
        panel->ShowFinishStars(
            [this, &continuation, start] {
                ++continuation.runs;
                continuation.ranAt = Now() - start;
            },
            false, 3);
    }
    // Steps until the simulated clock reads `seconds`, to the nearest frame.
    void StepTo(double seconds) {
        // For a target of 0.5 s the loop ends at the first reading of about 0.4917 or later, so
        // rounding in the summed frame times cannot cost an extra frame. The step limit is out of
        // reach, which leaves the clock to end the loop.
        StepUntil([&] { return Now() >= seconds - kFrame / 2; }, std::numeric_limits<long long>::max());
    }
    static void SetSound(bool on) {
        LocalDataManager::Instance()->SaveData().ToggleMusicOrSoundSetting(AudioController::EAudioLayer::Sound, on);
    }
    // The tags the panel's sounds played, in order.
    std::vector<std::string> PlayedTags() const {
        const std::string prefix = "Currently Playing audio Name : ";
        std::vector<std::string> tags;
        for (const std::string& line : log.Lines()) {
            // The prefix may stand anywhere in the line, and whatever follows it up to the line's
            // end is taken as the tag.
            const auto at = line.find(prefix);
            if (at != std::string::npos) tags.push_back(line.substr(at + prefix.size()));
        }
        return tags;
    }
    static float StarScale(FinishUI* panel, int index) {
        // at() throws when the panel has too few stars instead of reading past the end. The x
        // scale stands for the whole star.
        return panel->StarImages.at(static_cast<std::size_t>(index))->GetTransform()->LocalScale().x;
    }
    static bool Shown(FinishUI* panel) {
        // Both halves are needed: a panel can be active yet faded to alpha 0, or inactive with its
        // alpha still up.
        return panel->GetGameObject()->ActiveSelf() && panel->GetCanvasGroup()->Alpha() > 0.0f;
    }

    testsupport::LogCapture log;
    // Members are set up before the constructor's body runs, which is why Enter can already use
    // this reference there.
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
};

// The panel pointer stays the same across a scene load and beside a rival copy, which lets other
// tests hold on to it for their whole length.
TEST_F(FinishUITest, IsMadeOnceUnderItsKeptContainerAndStartsHidden) {
    FinishUI* panel = FinishUI::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "FinishUI");
    EXPECT_EQ(panel->GetTransform()->Parent()->GetGameObject()->Name(), FinishUI::kContainerName);
    // Three is what the star checks index, 0 to 2.
    EXPECT_GE(panel->StarImages.size(), 3u);
    EXPECT_EQ(panel->GetCanvas()->SortingOrder(), 1000);
    Step();
    EXPECT_FALSE(Shown(panel));

    Enter(kBalloonPop);
    EXPECT_EQ(FinishUI::Instance(), panel) << "kept across scene loads";

    // A second panel destroys itself.
    engine::Ref<engine::GameObject> extra = FinishUITemplate::Build(nullptr);
    // The rival gets one frame to remove itself. Its Ref then reads as empty, which a raw pointer
    // could not show.
    Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(FinishUI::Instance(), panel);
}

// Timeline of a three-star show in a learning scene, in seconds: banner full by 0.33, stars done
// at 0.7, 1.05 and 1.4, panel closed at 2.4, continuation at 2.6. Other tests choose their waiting
// times from these numbers.
TEST_F(FinishUITest, ALearningRoundShowsBannerThenThreeStarsAndContinuesFromTheCelebration) {
    FinishUI* panel = FinishUI::Instance();
    Continuation continuation;
    const double start = Now();
    ShowTimed(panel, continuation);
    EXPECT_TRUE(log.Contains(std::string("[finish] ") + kLearning + " stars=3"));
    EXPECT_TRUE(log.Contains("[analytics] finish_panel selected"));

    StepTo(start + 0.33);
    EXPECT_NEAR(panel->FinishBanner->Alpha(), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(StarScale(panel, 0), 0.0f) << "the stars wait for the banner";
    // Each star is done 0.35 s after the one before.
    const double ends[] = {0.7, 1.05, 1.4};
    for (int i = 0; i < 3; ++i) {
        // Checks on either side pin the end of a star: the first is still below full size at 0.65
        // s and full at 0.72 s.
        StepTo(start + ends[i] - 0.05);
        EXPECT_LT(StarScale(panel, i), 1.0f) << i;
        StepTo(start + ends[i] + 0.02);
        EXPECT_NEAR(StarScale(panel, i), 1.0f, 1e-3f) << i;
        EXPECT_NEAR(panel->StarImages[static_cast<std::size_t>(i)]->Alpha(), 1.0f, 1e-3f) << i;
    }
    // The last star is done at 1.4 s, so closing falls at 2.4 s; the checks stand 0.02 s to either
    // side.
    StepTo(start + 2.38);
    EXPECT_TRUE(Shown(panel));
    StepTo(start + 2.42);
    EXPECT_FALSE(Shown(panel)) << "closes 1 s after the last star";
    EXPECT_EQ(continuation.runs, 0) << "the panel does not run it itself";
    // Going on well past 2.6 s means that a second run of the continuation would be counted too.
    StepTo(start + 4.0);
    EXPECT_EQ(continuation.runs, 1);
    EXPECT_NEAR(continuation.ranAt, 2.6, 2 * kFrame);
}

TEST_F(FinishUITest, InBalloonPopTheContinuationRunsWhenThePanelCloses) {
    Enter(kBalloonPop);
    FinishUI* panel = FinishUI::Instance();
    Continuation continuation;
    const double start = Now();
    ShowTimed(panel, continuation);
    StepTo(start + 4.0);
    EXPECT_EQ(continuation.runs, 1);
    // This is the moment of closing, 0.2 s earlier than in a learning scene, where the
    // continuation waits for the celebration.
    EXPECT_NEAR(continuation.ranAt, 2.4, 2 * kFrame);
}

TEST_F(FinishUITest, StarsShownAreTheNumberAskedUpToThree) {
    struct Case {
        int asked;
        int shown;
    };
    FinishUI* panel = FinishUI::Instance();
    // The count is clamped to 0 to 3, and the log carries the clamped number: asking for 5 logs
    // stars=3, asking for -1 logs stars=0.
    for (const Case c : {Case{5, 3}, Case{3, 3}, Case{2, 2}, Case{0, 0}, Case{-1, 0}}) {
        log.Clear();
        panel->ShowFinishStars({}, false, c.asked);
        // A third star would be done at 1.4 s, so one that is not there at 1.6 s was not asked
        // for.
        Seconds(1.6);
        EXPECT_NEAR(panel->FinishBanner->Alpha(), 1.0f, 1e-3f) << c.asked;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(StarScale(panel, i) > 0.99f, i < c.shown) << c.asked << " star " << i;
        EXPECT_TRUE(log.Contains(std::string("[finish] ") + kLearning + " stars=" + std::to_string(c.shown)));
        // Brings the show to 3.6 s, past the 2.4 s at which a full one closes, before the next
        // case reuses the same panel.
        Seconds(2);
    }
}

TEST_F(FinishUITest, WaitingForInputShowsOkAndStaysUntilATapOnThePanel) {
    // In this scene the continuation runs as the panel closes, so it can be checked straight after
    // the tap without waiting for a celebration.
    Enter(kBalloonPop);
    FinishUI* panel = FinishUI::Instance();
    int runs = 0;
    panel->ShowFinishStars([&] { ++runs; }, true, 2);
    // The second of two stars is done at 1.05 s; 0.5 s more covers the appearance of the OK
    // button, and 0.1 s is slack.
    Seconds(1.05 + 0.5 + 0.1);
    auto* okGroup = panel->OkButton->GetGameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_NEAR(okGroup->Alpha(), 1.0f, 1e-3f);
    EXPECT_TRUE(panel->OkButton->Interactable());
    EXPECT_NEAR(StarScale(panel, 1), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(StarScale(panel, 2), 0.0f);
    // Without the wait for input the panel would have closed 1 s after its last star, long before
    // this.
    Seconds(5);
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(runs, 0);

    // A tap away from the OK button, on the panel body.
    Tap({200, 360});
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(runs, 1);
}

TEST_F(FinishUITest, TheOkButtonClosesAWaitingPanel) {
    Enter(kBalloonPop);
    FinishUI* panel = FinishUI::Instance();
    int runs = 0;
    panel->ShowFinishStars([&] { ++runs; }, true, 3);
    // Three stars take 1.4 s and the OK button follows within about 0.5 s, so it can be tapped by
    // now.
    Seconds(2.2);
    engine::Vector3 corners[4];
    engine::RectTransform::Of(panel->OkButton->GetGameObject())->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre of the button.
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(runs, 1);
}

// Each show used to add one more tap entry, so one tap closed the panel (and ran what it closes with) once
// per earlier show.
TEST_F(FinishUITest, RepeatedShowsKeepOneTapEntry) {
    Enter(kBalloonPop);
    FinishUI* panel = FinishUI::Instance();
    auto* body = panel->PanelCanvasGroup->GetGameObject()->GetComponent<engine::Button>();
    for (int show = 0; show < 3; ++show) {
        // The panel is not tapped between shows, so one waiting show follows another without a
        // close that could clear the entry.
        panel->ShowFinishStars({}, true, 3);
        Seconds(3);
    }
    // A count of 3 proves that the repeated shows were taken, so the single entry below is not due
    // to shows being ignored.
    EXPECT_EQ(panel->FinishUICount, 3);
    EXPECT_EQ(body->OnClick().Count(), 1u);

    int closes = 0;
    panel->CallBackOnPanelDeactivate.Add([&] { ++closes; });
    Tap({200, 360});
    Seconds(0.5);
    EXPECT_EQ(closes, 1);
}

// A show that replaces a running one takes over its round: only the latest continuation runs, once.
TEST_F(FinishUITest, ASecondShowDropsTheFirstShowsContinuation) {
    FinishUI* panel = FinishUI::Instance();
    int first = 0;
    int second = 0;
    panel->ShowFinishStars([&] { ++first; }, false, 3);
    // The first continuation would fall due at 2.6 s. The replacement comes at 1 s, and the 5 s
    // after it cover that moment as well as the second show's own end.
    Seconds(1);
    panel->ShowFinishStars([&] { ++second; }, false, 3);
    Seconds(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(FinishUITest, ASceneLoadHidesThePanelAndDropsTheContinuation) {
    struct Case {
        const char* scene;
        double loadAfter;
    };
    // Learning: the celebration still runs when the scene goes; balloon pop: the panel is still open.
    for (const Case c : {Case{kLearning, 2.5}, Case{kLearning, 0.5}, Case{kBalloonPop, 1.0}}) {
        Enter(c.scene);
        FinishUI* panel = FinishUI::Instance();
        int runs = 0;
        panel->ShowFinishStars([&] { ++runs; }, false, 3);
        Seconds(c.loadAfter);
        // Loading the same scene again counts as leaving it.
        Enter(c.scene);
        EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << c.scene << " " << c.loadAfter;
        // Goes past the time at which the dropped continuation would have run, so a late call
        // would show up.
        Seconds(4);
        EXPECT_EQ(runs, 0) << c.scene << " " << c.loadAfter;
        EXPECT_FALSE(Shown(panel));
    }
}

TEST_F(FinishUITest, AHolderWithoutTheCelebrationStillContinuesOnceOnTime) {
    // Has to come before a holder is built from the template; one already built would keep its
    // celebration.
    engine::TemplateRegistry::Register(ParticleController::PARTICLE_HOLDER, &BuildHolderWithoutCelebration);
    FinishUI* panel = FinishUI::Instance();
    Continuation continuation;
    const double start = Now();
    ShowTimed(panel, continuation);
    StepTo(start + 4.0);
    EXPECT_EQ(continuation.runs, 1);
    // The same 2.6 s as with the celebration present: its absence is logged but neither loses nor
    // delays the continuation.
    EXPECT_NEAR(continuation.ranAt, 2.6, 2 * kFrame);
    EXPECT_TRUE(log.Contains("\"Celebration\" is missing"));
}

TEST_F(FinishUITest, PraiseThenFanfareAfterTheMainRunsDelay) {
    struct Case {
        bool mainSceneLoaded;
        double fanfareAt;
    };
    // The flag shortens the wait before the fanfare from 1.5 s to 1.0 s.
    for (const Case c : {Case{false, 1.5}, Case{true, 1.0}}) {
        GameInitializer::MerrowinMainSceneIsLoaded = c.mainSceneLoaded;
        FinishUI* panel = FinishUI::Instance();
        log.Clear();
        const double start = Now();
        panel->ShowFinishStars({}, false, 3);
        const auto& tags = FinishUI::kPraiseTags;
        // Read with no frame stepped since the show, so the praise has to start inside
        // ShowFinishStars itself.
        ASSERT_EQ(PlayedTags(), std::vector<std::string>{panel->PraiseTag()});
        EXPECT_NE(std::find(std::begin(tags), std::end(tags), panel->PraiseTag()), std::end(tags));
        EXPECT_EQ(panel->BannerText->GetText(), panel->PraiseWord());
        StepTo(start + c.fanfareAt - 0.05);
        EXPECT_EQ(PlayedTags().size(), 1u);
        StepTo(start + c.fanfareAt + 0.02);
        EXPECT_EQ(PlayedTags(), (std::vector<std::string>{panel->PraiseTag(), FinishUI::kFanfareTag}));
        Seconds(3);
    }
}

TEST_F(FinishUITest, ThePraiseWordIsPickedFromAllSix) {
    FinishUI* panel = FinishUI::Instance();
    std::vector<std::string> seen;
    // No time passes between these shows; the tag is drawn during the call. With even odds, 60
    // draws miss one of six words about once in 10,000 tries, and the fixed seed keeps the outcome
    // the same from run to run.
    for (int show = 0; show < 60; ++show) {
        panel->ShowFinishStars({}, false, 3);
        if (std::find(seen.begin(), seen.end(), panel->PraiseTag()) == seen.end()) seen.push_back(panel->PraiseTag());
    }
    EXPECT_EQ(seen.size(), std::size(FinishUI::kPraiseTags));
}

TEST_F(FinishUITest, ScenesWithTheirOwnPraiseHearOnlyTheFanfareAtOnce) {
    Enter(kPuzzle);
    FinishUI* panel = FinishUI::Instance();
    log.Clear();
    panel->ShowFinishStars({}, false, 3);
    // Without praise to make room for, the fanfare plays within the call instead of after 1.0 or
    // 1.5 s.
    EXPECT_EQ(PlayedTags(), std::vector<std::string>{FinishUI::kFanfareTag});
    // Long enough for a delayed praise or a second fanfare to appear in the log.
    Seconds(3);
    EXPECT_EQ(PlayedTags().size(), 1u);
}

TEST_F(FinishUITest, WithSoundOffNothingIsHeardButTheRoundGoesOn) {
    SetSound(false);
    FinishUI* panel = FinishUI::Instance();
    log.Clear();
    int runs = 0;
    panel->ShowFinishStars([&] { ++runs; }, false, 3);
    Seconds(1.0);
    EXPECT_TRUE(Shown(panel));
    Seconds(3.0);
    EXPECT_TRUE(PlayedTags().empty());
    // By now 4 s have passed, so the continuation due at 2.6 s has run: the round does not depend
    // on sounds being heard.
    EXPECT_EQ(runs, 1);
}

TEST_F(FinishUITest, EveryPanelTagHasAClip) {
    FinishUI* panel = FinishUI::Instance();
    EXPECT_GT(panel->aud->GetAudioLength(FinishUI::kFanfareTag), 0.0);
    for (const char* tag : FinishUI::kPraiseTags) EXPECT_GT(panel->aud->GetAudioLength(tag), 0.0) << tag;
}

TEST_F(FinishUITest, TheConfettiFallsWhileThePanelShowsAndStopsWhenItCloses) {
    FinishUI* panel = FinishUI::Instance();
    panel->ShowFinishStars({}, false, 3);
    Seconds(1.0);
    ASSERT_TRUE(panel->Effect);
    EXPECT_GT(panel->Effect->ParticleCount(), 0);
    // Now at 2.5 s, just after the close at 2.4 s. Not alive is stricter than not emitting, as
    // leftover particles would count.
    Seconds(1.5);
    EXPECT_FALSE(panel->Effect->IsAlive());
}

// Closing stops the sparkle itself; effects a scene hangs below it keep playing.
TEST_F(FinishUITest, ClosingStopsTheSparkleButNotTheEffectsBelowIt) {
    FinishUI* panel = FinishUI::Instance();
    ASSERT_TRUE(panel->Effect);
    engine::GameObject* below = engine::GameObject::Create("Below", panel->Effect->GetTransform());
    auto* child = below->AddComponent<engine::ParticleSystem>();
    // Waiting for input keeps the panel open until the test closes it by hand.
    panel->ShowFinishStars({}, true, 3);
    // The assertion fails if the button is still not usable after 300 steps, so the close below is
    // not tried too early.
    ASSERT_TRUE(StepUntil([&] { return panel->OkButton->Interactable(); }, 300));
    ASSERT_GT(child->ParticleCount(), 0);
    // Looked at in the call that closes it, before the fade-out hides everything in the panel.
    panel->OkButton->OnClick().Invoke();
    EXPECT_FALSE(panel->Effect->IsEmitting());
    // Stopping also clears the particles already in the air, while the child keeps both its
    // emission and its particles.
    EXPECT_EQ(panel->Effect->ParticleCount(), 0);
    EXPECT_TRUE(child->IsEmitting());
    EXPECT_GT(child->ParticleCount(), 0);
}

}  // namespace
