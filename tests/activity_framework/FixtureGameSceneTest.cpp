/*
 * Plays the fixture bakery by finger and back key and checks the result against the journal, the
 * overlay, the finish screen and the stored preferences. The fixture class registers the game and
 * an almost empty menu, counts how often each is built, and wraps gestures such as dropping an
 * ingredient in the bowl. Tests usually open the game, perform a gesture and take the journal
 * entries that are new since the last look, so the order of events is checked along with their
 * presence. Timed checks step the world's clock, and several depend on how much time earlier steps
 * have used.
 */
#include "FixtureGameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/state_machine/StateMachine.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "main_menu/ParentalLockSystem.h"
#include "platform/Platform.h"
#include "platform/device/Vibration.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/GameInitializer.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;
using Journal = FixtureGameScene::Journal;

// One frame at sixty a second, used as the unit for tolerances: three of them are 0.05 s.
constexpr double kFrame = 1.0 / 60.0;
// These are positions in kTreats and kRecipes and must follow their order.
constexpr int kCake = 0;
constexpr int kCookie = 1;

// The fixture bakery opened from the menu, as the app opens a game: the app-wide objects (the tracker, the
// back-key source, the finish screen and the celebration) outlive its loads, the menu's choice of game is
// on the tracker, and the child plays with the finger and the back key only.
class FixtureGameSceneTest : public testsupport::ActivitySceneTest {
public:
    FixtureGameSceneTest() {
        engine::Log::SetRunReportEnabled(true);
        engine::Log::SetAppLogEnabled(true);
        UseParticles();
        engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
        PopupTemplates::Register();
        RegisterScene(FixtureGameScene::kName,
                      [this] {
                          // Counts the reloads too, which the active scene's name can't show when
                          // a game restarts into itself.
                          ++gameBuilds;
                          FixtureGameScene::Build(&journal);
                      },
                      {});
        engine::SceneRegistry::Register("MainMenu", [this] {
            ++menuBuilds;
            engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        });
        Kestrelwood::Common::GameInitializer::PlaceOnce();
        // Going back to the menu sets this to NONE, so a test that opens the game again after that
        // has to set it once more.
        ActivityTrackerManager::PlaceOnce()->CurrentSubActivity = SubActivities::KIDS_BAKERY;
    }
    // This class's members are destroyed before the base that holds the world. Left to the base,
    // the shutdown would come after the journal is gone.
    ~FixtureGameSceneTest() override {
        // The scene's pieces write to the journal: the world goes first.
        world.Shutdown();
        engine::Log::SetRunReportEnabled(false);
        engine::Log::SetAppLogEnabled(false);
    }

    // The steps after the load let the scene come up and its first phase start before a test looks
    // at it.
    void Open() {
        scenes.LoadScene(FixtureGameScene::kName);
        Step(2);
    }
    std::string Active() const { return scenes.ActiveSceneName(); }
    double Now() const { return world.GetClock().Time(); }
    static GameController* Game() { return GameController::Instance(); }
    static GameHUDManager* Hud() { return GameHUDManager::SP.Get(); }
    // Index 1 is the making phase, the one with a state machine. The result is null when no game
    // is loaded.
    static com::Merrowin::Core::StateMachine* Machine() {
        return Game() ? Game()->phases.at(1)->stateController.Get() : nullptr;
    }
    // "none" stands for no game, no machine or a recipe that has ended, so a test that means the
    // last of these should also check the phase.
    static std::string CurrentStep() {
        const auto* machine = Machine();
        return machine && machine->CurrentState() ? machine->CurrentState()->stateName : std::string("none");
    }
    // The default of -1 tells a value that was never written from the 0 written at the picking.
    static int SubMenu() { return engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, -1); }

    // A shown object of the scene; a missing one fails the test and stands in as an empty object.
    static engine::GameObject& Object(const std::string& name) {
        if (engine::GameObject* object = engine::GameObject::Find(name)) return *object;
        ADD_FAILURE() << name << " is not shown";
        return *engine::GameObject::Create("Missing " + name);
    }
    // A full drag from the shelf to the bowl's centre, so the ingredient's drag handlers and the
    // bowl's drop handler take part as they do in play.
    void DropInBowl(const std::string& ingredient) {
        Drag(Object(ingredient), CentreOf(Object(FixtureGameScene::kBowl)));
    }
    void Choose(int variant) { Tap(Object(FixtureGameScene::kTreats.at(static_cast<std::size_t>(variant)))); }
    // Leaves the game in the result phase with Done on offer. For Cookie it taps the treat, then
    // drops Butter, Egg and Chocolate.
    void MakeTreat(int variant) {
        Choose(variant);
        for (const char* ingredient : FixtureGameScene::kRecipes.at(static_cast<std::size_t>(variant))) {
            DropInBowl(ingredient);
        }
    }
    // The entries written since the last call.
    Journal Taken() {
        // read_ marks how far the journal has been taken. With four entries taken and three more
        // written since, this returns the last three and moves the mark to seven.
        Journal taken(journal.begin() + static_cast<std::ptrdiff_t>(read_), journal.end());
        read_ = journal.size();
        return taken;
    }
    void ClearJournal() {
        journal.clear();
        // The mark has to go back with the journal, or the next Taken would start beyond its end.
        read_ = 0;
    }
    // Looks at the whole journal, including entries that Taken has already handed out.
    long Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }
    // Needs the finish screen to exist. An active panel that has faded to zero alpha does not
    // count as shown.
    static bool FinishShown() {
        FinishUI* panel = FinishUI::Instance();
        return panel->GetGameObject()->ActiveSelf() && panel->GetCanvasGroup()->Alpha() > 0.0f;
    }

    Journal journal;
    int gameBuilds = 0;
    int menuBuilds = 0;
    testsupport::LogCapture log;
    // Bound from the base's world, which exists before these members are initialised.
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();

private:
    std::size_t read_ = 0;
};

TEST_F(FixtureGameSceneTest, ARoundStepsThroughThePhasesAndTheFinishScreenLeadsRoundToThePicking) {
    Open();
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_EQ(Game()->PhaseIndex(), 0);
    EXPECT_EQ(Taken(), Journal{"start Selection Phase"});
    EXPECT_EQ(SubMenu(), 0);
    EXPECT_FALSE(Hud()->doneButton->ActiveSelf()) << "nothing offers Done yet";

    Choose(kCookie);
    EXPECT_EQ(Game()->SelectedItemId(), kCookie);
    EXPECT_EQ(ActivityTrackerManager::Instance()->CurrentSelectedItemId, kCookie) << "told through the games' base";
    EXPECT_EQ(SubMenu(), 1);
    EXPECT_EQ(Game()->PhaseIndex(), 1);
    // The order matters here: the selection ends before the making starts, and the first step
    // starts inside the new phase.
    EXPECT_EQ(Taken(), (Journal{"choose Cookie", "end Selection Phase", "start MakingPhase", "start Butter"}));
    EXPECT_FALSE(Game()->phases[0]->GetGameObject()->ActiveSelf());

    DropInBowl("Butter");
    EXPECT_EQ(Taken(), (Journal{"right Butter", "leave Butter", "start Egg"}));
    EXPECT_EQ(engine::GameObject::Find("Butter"), nullptr) << "the bowl took it";
    DropInBowl("Egg");
    EXPECT_EQ(Taken(), (Journal{"right Egg", "leave Egg", "start Chocolate"}));
    EXPECT_FALSE(Hud()->doneButton->ActiveSelf());
    DropInBowl("Chocolate");
    EXPECT_EQ(Taken(), (Journal{"right Chocolate", "leave Chocolate", "end MakingPhase", "start ResultPhase"}));
    EXPECT_EQ(Game()->PhaseIndex(), 2);
    EXPECT_EQ(CurrentStep(), "none") << "leaving the last step ends the recipe";
    EXPECT_TRUE(Object("CookieDish").ActiveSelf());
    EXPECT_EQ(engine::GameObject::Find("CakeDish"), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(FixtureGameScene::kName, 0), 1) << "the game is marked finished";

    // Done is offered by the result phase; showing it hides the tutorial button.
    ASSERT_TRUE(Hud()->doneButton->ActiveSelf());
    EXPECT_TRUE(Hud()->DoneButtonEffects->ActiveSelf());
    EXPECT_FALSE(Hud()->tutorialButton->ActiveSelf());

    MerrowinAudioController* sounds = MerrowinAudioController::Instance();
    ASSERT_NE(sounds, nullptr);
    // The clip lasts five seconds, so it would still be playing at the check below had Done not
    // stopped it.
    sounds->PlayGameNarrationAudio(engine::AudioClip::Tone("Narration", 440, 5.0));
    log.Clear();
    Tap(*Hud()->doneButton);
    // Taken right after the tap; the times below are measured from here.
    const double pressed = Now();
    EXPECT_EQ(Taken(), Journal{"done"}) << "the phase's listener runs at the press";
    EXPECT_FALSE(Hud()->DoneButtonEffects->ActiveSelf());
    EXPECT_FALSE(sounds->GameNarration->IsPlaying());
    EXPECT_TRUE(sounds->uiClick->IsPlaying()) << "the click";
    EXPECT_TRUE(sounds->commonAudios->IsPlaying()) << "the cheer";
    EXPECT_TRUE(log.Contains(std::string("[finish] ") + FixtureGameScene::kName + " stars=3"));
    EXPECT_TRUE(FinishUI::Instance()->GetGameObject()->ActiveSelf());

    // Done grows and shrinks back (0.4 s each way), and only then is it hidden.
    Seconds(0.4);
    EXPECT_GT(Hud()->doneButton->GetTransform()->LocalScale().x, 1.15f);
    // This makes 0.75 s, still inside the pulse of twice 0.4 s, so the button is there. The next
    // 0.1 s passes 0.8 s and it must be hidden, at its normal size.
    Seconds(0.35);
    EXPECT_TRUE(Hud()->doneButton->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(Hud()->doneButton->ActiveSelf());
    EXPECT_FLOAT_EQ(Hud()->doneButton->GetTransform()->LocalScale().x, 1.0f);

    Seconds(0.65);  // 1.5 s after the press: all three stars are up
    for (const auto& star : FinishUI::Instance()->StarImages) {
        EXPECT_NEAR(star->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    }
    EXPECT_TRUE(Taken().empty()) << "the game waits for the celebration";

    // At 1.5 s after the press, the continuation due at 2.6 s is about 66 frames away, well within
    // the 120 allowed.
    ASSERT_TRUE(StepUntil([&] { return Count("continued") > 0; }, 120));
    EXPECT_NEAR(Now() - pressed, 2.6, 3 * kFrame);
    EXPECT_EQ(Taken(), (Journal{"continued", "end ResultPhase", "start Selection Phase"}));
    EXPECT_EQ(Game()->PhaseIndex(), 0) << "after the last phase the first again";
    EXPECT_EQ(SubMenu(), 0);
    EXPECT_FALSE(FinishShown());
    // Quiet time in which a second continuation, or a phase moving on by itself, would show up.
    Seconds(5);
    EXPECT_EQ(Count("continued"), 1);
    EXPECT_TRUE(Taken().empty());

    // The next round runs the other recipe from its first step, with the shelf full again.
    Choose(kCake);
    EXPECT_EQ(Taken(), (Journal{"choose Cake", "end Selection Phase", "start MakingPhase", "start Egg"}));
    for (const char* ingredient : FixtureGameScene::kShelf) EXPECT_TRUE(Object(ingredient).ActiveSelf()) << ingredient;
    // This is the same egg the bowl took in the first round, so it must have been put back on the
    // shelf. The step after it is Milk in this recipe, where the Cookie recipe went on to
    // Chocolate.
    DropInBowl("Egg");
    EXPECT_EQ(CurrentStep(), "Milk");
}

TEST_F(FixtureGameSceneTest, OnlyTheIngredientTheStepExpectsGoesInAWrongOneShakesTheBowl) {
    Open();
    Choose(kCookie);
    Taken();
    auto& vibration = world.Service<platform::Platform>().Get<platform::Vibration>();
    engine::Transform* bowl = Object(FixtureGameScene::kBowl).GetTransform();
    const engine::Vector3 bowlHome = bowl->LocalPosition();

    // "Egg" comes later in this recipe; "Milk" and "Strawberry" belong to the other one.
    for (const char* wrong : {"Egg", "Milk", "Strawberry"}) {
        engine::GameObject& item = Object(wrong);
        const engine::Vector2 shelfPlace = engine::RectTransform::Of(&item)->AnchoredPosition();
        // The calls add up over the whole test, so each refusal is measured against the count just
        // before it.
        const auto vibrations = vibration.Calls().Count("Vibrate");
        float lowest = bowlHome.y;
        Drag(item, CentreOf(Object(FixtureGameScene::kBowl)));
        // The entry names the step that refused, not the ingredient that was dropped, so it reads
        // the same for all three.
        EXPECT_EQ(Taken(), Journal{"wrong Butter"}) << wrong;
        EXPECT_EQ(CurrentStep(), "Butter") << wrong;
        EXPECT_EQ(vibration.Calls().Count("Vibrate"), vibrations + 1) << wrong;
        // Samples the height before each of 12 frames, about 0.2 s. The bowl must dip by more than
        // 3 units in that time and be exactly at its home again afterwards, or repeated shakes
        // would make it wander.
        for (int frame = 0; frame < 12; ++frame) {
            lowest = std::min(lowest, bowl->LocalPosition().y);
            Step();
        }
        EXPECT_LT(lowest, bowlHome.y - 3) << wrong << ": the bowl shook";
        EXPECT_FLOAT_EQ(bowl->LocalPosition().y, bowlHome.y) << wrong;
        EXPECT_FLOAT_EQ(bowl->LocalPosition().x, bowlHome.x) << wrong;
        EXPECT_TRUE(item.ActiveSelf()) << wrong;
        // The anchored position is compared, as that is what BackOnShelf restores.
        const engine::Vector2 now = engine::RectTransform::Of(&item)->AnchoredPosition();
        EXPECT_FLOAT_EQ(now.x, shelfPlace.x) << wrong << " is back on the shelf";
        EXPECT_FLOAT_EQ(now.y, shelfPlace.y) << wrong << " is back on the shelf";
    }

    // Dropped beside the bowl, the right one is not asked about and goes back.
    const auto vibrations = vibration.Calls().Count("Vibrate");
    Drag(Object("Butter"), engine::Vector2{640, 600});
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(vibration.Calls().Count("Vibrate"), vibrations);
    EXPECT_TRUE(Object("Butter").ActiveSelf());

    DropInBowl("Butter");
    EXPECT_EQ(Taken(), (Journal{"right Butter", "leave Butter", "start Egg"}));
    // An accepted ingredient must not vibrate, so the count is unchanged since before the drop
    // beside the bowl.
    EXPECT_EQ(vibration.Calls().Count("Vibrate"), vibrations);
    // The egg that was refused a moment ago is the one wanted now.
    DropInBowl("Egg");
    EXPECT_EQ(CurrentStep(), "Chocolate");
}

TEST_F(FixtureGameSceneTest, BackFromTheOverlayOrTheEscapeKeyLeavesAtTheTopAndRestartsInsideATreat) {
    struct Case {
        bool inTreat;
        bool escape;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        const std::string label =
            std::string(c.inTreat ? "in a treat" : "at the top") + (c.escape ? ", escape" : ", button");
        // Each case starts from a fresh load, because the one before it ended either in the menu
        // or in a restarted game.
        Open();
        ActivityTrackerManager::Instance()->CurrentSubActivity = SubActivities::KIDS_BAKERY;
        if (c.inTreat) Choose(kCake);
        // Read after Open, which adds a game build of its own.
        const int games = gameBuilds;
        const int menus = menuBuilds;
        Taken();
        if (c.escape) {
            PressKey("escape");
        } else {
            Tap(*Hud()->backButton);
        }
        Step(2);
        if (c.inTreat) {
            EXPECT_EQ(Active(), FixtureGameScene::kName) << label;
            // The active scene's name is the same before and after a restart, so the build count
            // is what proves that the game was loaded again.
            EXPECT_EQ(gameBuilds, games + 1) << label << ": the game again";
            EXPECT_EQ(menuBuilds, menus) << label;
            EXPECT_EQ(Game()->PhaseIndex(), 0) << label << ": at the picking";
            EXPECT_EQ(Taken(), Journal{"start Selection Phase"}) << label;
            EXPECT_EQ(ActivityTrackerManager::Instance()->CurrentSubActivity, SubActivities::KIDS_BAKERY) << label;
        } else {
            EXPECT_EQ(Active(), "MainMenu") << label;
            EXPECT_EQ(menuBuilds, menus + 1) << label;
            EXPECT_EQ(gameBuilds, games) << label;
            EXPECT_EQ(Game(), nullptr) << label;
            // Leaving for the menu clears the choice of game, while the restart above keeps it.
            EXPECT_EQ(ActivityTrackerManager::Instance()->CurrentSubActivity, SubActivities::NONE) << label;
        }
    }
}

TEST_F(FixtureGameSceneTest, TheTutorialPopupHoldsTheBackKeyAndItsYesBringsTheHandBack) {
    // Must be stored before the game opens. It is the entry the result phase writes when a round
    // is made, under the scene's name.
    engine::PlayerPrefs::SetInt(FixtureGameScene::kName, 1);  // finished before: no hand
    Open();
    TutorialController* tutorial = TutorialController::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_FALSE(tutorial->IsTutorialOn());
    Choose(kCookie);
    // Other tests find the hand after 0.6 s, so a full second without it means that it is not
    // coming.
    Seconds(1);
    EXPECT_FALSE(tutorial->pointer->ActiveSelf());

    ASSERT_TRUE(Hud()->tutorialButton->ActiveSelf());
    Tap(*Hud()->tutorialButton);
    Step(20);
    ASSERT_NE(engine::GameObject::Find("PlayTutorialPopup"), nullptr);
    EXPECT_TRUE(Game()->isBackDisable);
    // Choosing a treat has made back a restart, so a key press that slipped past the popup would
    // raise this count.
    const int games = gameBuilds;
    PressKey("escape");
    Step(2);
    EXPECT_EQ(gameBuilds, games) << "the open popup holds the back key";
    EXPECT_EQ(Game()->PhaseIndex(), 1);
    EXPECT_TRUE(Game()->phases[1]->GetGameObject()->ActiveSelf()) << "only a result phase is paused by it";
    EXPECT_NE(engine::GameObject::Find("PlayTutorialPopup"), nullptr);

    Tap(Object("YesButton"));
    Step(20);
    EXPECT_EQ(engine::GameObject::Find("PlayTutorialPopup"), nullptr);
    EXPECT_FALSE(Game()->isBackDisable);
    EXPECT_TRUE(tutorial->IsTutorialOn());
    EXPECT_FALSE(Hud()->tutorialButton->ActiveSelf()) << "asked for: the button goes";
    // From the next step on the hand shows the way.
    DropInBowl("Butter");
    Seconds(0.6);
    EXPECT_TRUE(tutorial->pointer->ActiveSelf());
    // Butter's step is done, so the hand has to start from Egg, the next ingredient of the Cookie
    // recipe.
    EXPECT_EQ(tutorial->_from.Get(), Object("Egg").GetTransform());

    PressKey("escape");
    Step(2);
    EXPECT_EQ(gameBuilds, games + 1) << "with the popup gone the key is the game's again";
}

TEST_F(FixtureGameSceneTest, ASecondTapOnDoneDuringItsPulseEndsTheRoundOnce) {
    Open();
    MakeTreat(kCake);
    Taken();
    log.Clear();
    Tap(*Hud()->doneButton);
    // The button pulses for 0.8 s in all, so at 0.3 s it is still on screen and can be tapped a
    // second time.
    Seconds(0.3);
    ASSERT_TRUE(Hud()->doneButton->ActiveSelf());
    Tap(*Hud()->doneButton);
    // Long enough for the continuation at about 2.6 s, and for a wrongly started second one about
    // 0.3 s later.
    Seconds(4);
    EXPECT_EQ(Count("done"), 1);
    EXPECT_EQ(Count("continued"), 1);
    EXPECT_EQ(Game()->PhaseIndex(), 0);
    std::size_t finishLines = 0;
    // Each comparison adds 0 or 1, so the sum is the number of finish lines in the log.
    for (const std::string& line : log.Lines()) finishLines += line.find("[finish] ") != std::string::npos;
    EXPECT_EQ(finishLines, 1u);
    EXPECT_FALSE(Hud()->doneButton->ActiveSelf());
    EXPECT_FLOAT_EQ(Hud()->doneButton->GetTransform()->LocalScale().x, 1.0f) << "its size for the next round";
}

TEST_F(FixtureGameSceneTest, LeavingDuringTheFinishScreenDropsItsContinuation) {
    struct Case {
        double leaveAfter;  // seconds after Done: while the stars come, and while the celebration runs
    };
    // Both times lie before the 2.6 s at which the continuation would run, as the assertion on
    // "continued" confirms before the key is pressed.
    for (const Case c : {Case{1.0}, Case{2.5}}) {
        Open();
        MakeTreat(kCookie);
        Tap(*Hud()->doneButton);
        Seconds(c.leaveAfter);
        ASSERT_EQ(Count("continued"), 0) << c.leaveAfter;
        Taken();
        // The panel covers the overlay; the back key still reaches the game (a treat is open: the game again).
        PressKey("escape");
        Step(2);
        EXPECT_EQ(Taken(), Journal{"start Selection Phase"}) << c.leaveAfter;
        EXPECT_FALSE(FinishUI::Instance()->GetGameObject()->ActiveSelf()) << c.leaveAfter;
        // Goes well past the moment the dropped continuation was due. Had it survived, it would
        // have moved the new game on from the picking.
        Seconds(5);
        EXPECT_EQ(Count("continued"), 0) << c.leaveAfter;
        EXPECT_TRUE(Taken().empty()) << c.leaveAfter << ": the new game stays at the picking";
        EXPECT_EQ(Game()->PhaseIndex(), 0) << c.leaveAfter;

        // The panel serves the new game's round as before.
        MakeTreat(kCake);
        Tap(*Hud()->doneButton);
        // 200 frames are about 3.3 s, enough for the 2.6 s the finish screen takes.
        EXPECT_TRUE(StepUntil([&] { return Count("continued") > 0; }, 200)) << c.leaveAfter;
        Seconds(3);
        EXPECT_EQ(Count("continued"), 1) << c.leaveAfter;
        EXPECT_EQ(Game()->PhaseIndex(), 0) << c.leaveAfter;
        // Count reads the whole journal, so the "continued" of this case would fail the check for
        // zero in the next one.
        ClearJournal();
    }
}

TEST_F(FixtureGameSceneTest, OnAFirstVisitTheHandShowsEachStepAndStaysHiddenWhileTheChildDrags) {
    Open();
    TutorialController* tutorial = TutorialController::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsTutorialOn()) << "never finished before";
    Choose(kCookie);
    // The hand comes up with a delay after a step starts, hence the wait before looking for it.
    Seconds(0.6);
    ASSERT_TRUE(tutorial->pointer->ActiveSelf());
    EXPECT_EQ(tutorial->_from.Get(), Object("Butter").GetTransform());
    EXPECT_EQ(tutorial->_to.Get(), Object(FixtureGameScene::kBowl).GetTransform());

    DropInBowl("Butter");
    EXPECT_EQ(tutorial->_from.Get(), Object("Egg").GetTransform()) << "the next step points from its ingredient";
    // Straight on with the next ingredient, before the hand's show is due: a slow second-long drag.
    const engine::Vector2 from = CentreOf(Object("Egg"));
    const engine::Vector2 to = CentreOf(Object(FixtureGameScene::kBowl));
    Press(from);
    bool handSeen = false;
    // Moves in sixtieths of the way and ends exactly on the bowl. The hand is looked at on every
    // frame, since one check at the end would miss a brief appearance.
    for (int frame = 1; frame <= 60; ++frame) {
        MoveTo(from + (to - from) * (static_cast<float>(frame) / 60.0f));
        handSeen = handSeen || tutorial->pointer->ActiveSelf();
    }
    EXPECT_FALSE(handSeen) << "the hand must not come back during a drag";
    Release(to);
    // The slow drag still counts as a proper drop: Egg was taken and the recipe is at its last
    // step.
    EXPECT_EQ(CurrentStep(), "Chocolate");
    Seconds(0.6);
    EXPECT_TRUE(tutorial->pointer->ActiveSelf()) << "and it is back once the finger is up";

    // Once the game was finished, it opens without the hand.
    DropInBowl("Chocolate");
    Tap(*Hud()->doneButton);
    Seconds(3);
    Open();
    // The reload built a new controller, so the pointer taken at the start of the test must not be
    // used any more.
    tutorial = TutorialController::Instance();
    EXPECT_FALSE(tutorial->IsTutorialOn());
    Choose(kCake);
    // The same treat-picking that brought the hand within 0.6 s on the first visit now has a full
    // second to show that it does not.
    Seconds(1);
    EXPECT_FALSE(tutorial->pointer->ActiveSelf());
}

}  // namespace
