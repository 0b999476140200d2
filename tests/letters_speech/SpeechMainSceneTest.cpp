// Speech practice played on the real scene with the recogniser double, on the simulated clock: the window,
// a right answer, the three misses, texts that come too late, and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "LogCapture.h"
#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/FinishUITemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/speech/ScriptedSpeechRecognizer.h"
#include "engine/speech/SpeechSystem.h"
#include "foundation/state/LocalDataManager.h"
#include "letters_speech/speech_practice/SpeechMainController.h"
#include "letters_speech/speech_practice/SpeechMainScene.h"
#include "letters_speech/speech_practice/SpeechMainView.h"
#include "letters_speech/speech_practice/SpeechRecognitionPermissionSetup.h"
#include "letters_speech/speech_practice/SpeechTargetView.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/popups/PermissionPopup.h"
#include "ui/popups/PopupTemplates.h"

namespace {

// One accepted answer for each of three items. The order matters to the tests: apple is the item
// asked for first, at index 0, and the recogniser has to be given the phrases in this same order.
GameData::SpeechRecognition Fruits() {
    GameData::SpeechRecognition catalogue;
    for (const auto& [name, answer] : {std::pair{"Apple", "apple"}, {"Banana", "banana"}, {"Grapes", "grapes"}}) {
        GameData::CategoryDetails details;
        details.name = name;
        details.options = {answer};
        catalogue.Fruits.push_back(details);
    }
    return catalogue;
}

// Plays the practice scene against a recogniser that hears only what a test tells it to. SetUp
// returns with the first window open, so a test can call Hear at once and then step the clock.
// What follows shows in the controller's flags, in the target view's count of misses, in the
// recogniser's list of calls and in the log. Two states are easily confused: isTargetOn says a
// window is open, while Listening() says the listening screen is shown.
class SpeechMainSceneTest : public testsupport::FoundationTest {
protected:
    void SetUp() override {
        reportWas = engine::Log::RunReportEnabled();
        engine::Log::SetRunReportEnabled(true);
        world.Service<engine::EventSystem>();
        engine::TemplateRegistry::Register(FinishUITemplate::kPath, &FinishUITemplate::Build);
        PopupTemplates::Register();
        engine::SceneRegistry::Register(SpeechMainScene::kName, &SpeechMainScene::Build);
        engine::SceneRegistry::Register(
            "Speech", [] { engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>(); });
        // The factory has to be in place before the scene loads and asks for a recogniser.
        // Ownership goes to the caller, and the plain pointer kept here is valid only as long as
        // that owner keeps the recogniser.
        world.Service<engine::SpeechSystem>().UseFactory([this] {
            auto made = std::make_unique<engine::ScriptedSpeechRecognizer>(world.Queue());
            recognizer = made.get();
            return made;
        });
        LocalDataManager::Instance()->SaveData().currentSpeechCategory = "Fruits";
        world.Service<engine::SceneManager>().LoadScene(SpeechMainScene::kName);
        Step(2);
        // Put in after the load but before the first window opens, so that window already listens
        // for the three fruits.
        Target()->speechRecognition = Fruits();
        // The limit is counted in steps, sixty to a simulated second, so this waits twenty seconds
        // at most.
        ASSERT_TRUE(StepUntil([this] { return Controller()->isTargetOn; }, 60 * 20)) << "the first window opens";
    }

    void TearDown() override { engine::Log::SetRunReportEnabled(reportWas); }

    SpeechMainController* Controller() const { return engine::GameObject::FindObjectOfType<SpeechMainController>(); }
    // Inactive objects are searched too, because SetUp needs the view before the first window has
    // opened.
    SpeechTargetView* Target() const { return engine::GameObject::FindObjectOfType<SpeechTargetView>(true); }
    bool Listening() const { return Controller()->targetScreen->ActiveSelf(); }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(recognizer->calls.begin(), recognizer->calls.end(), call));
    }
    // Steps until the next window is open.
    bool NextWindow() {
        // The open window has to close first; waiting only for an open one would return at once
        // with the present window. If either wait runs out the result is false, and the second is
        // not begun after a failed first.
        return StepUntil([this] { return !Controller()->isTargetOn; }, 60 * 10) &&
               StepUntil([this] { return Controller()->isTargetOn; }, 60 * 10);
    }

    engine::ScriptedSpeechRecognizer* recognizer = nullptr;
    testsupport::LogCapture log;
    bool reportWas = false;
};

TEST_F(SpeechMainSceneTest, EachWindowListensForTheCategorysAnswersAfterStoppingTheLastRun) {
    EXPECT_EQ(recognizer->calls.front(), "StartPlugin");
    // StartPlugin at the front and the stop and start at the back need three calls. Stopping here
    // also keeps size() - 2 from wrapping round on a shorter list.
    ASSERT_GE(recognizer->calls.size(), 3u);
    EXPECT_EQ(recognizer->calls[recognizer->calls.size() - 2], "StopSpeaking")
        << "every prompt stops the last run first";
    EXPECT_EQ(recognizer->calls.back(), "StartSpeaking");
    EXPECT_EQ(recognizer->lastPhrases, (std::vector<std::string>{"apple", "banana", "grapes"}));
    EXPECT_TRUE(Listening());
    EXPECT_DOUBLE_EQ(Target()->timeRemaining, SpeechTargetView::TotalTimeGiven);
}

TEST_F(SpeechMainSceneTest, ARightAnswerInAnyCaseEndsTheItemWithTheStars) {
    recognizer->Hear("APPLE");
    Step(2);
    EXPECT_TRUE(log.Contains("[speech] heard \"APPLE\" match=yes"));
    EXPECT_TRUE(log.Contains("[analytics] speech_recognition_fruits success apple")) << "the item, never the text";
    EXPECT_FALSE(Listening());
    EXPECT_EQ(recognizer->calls.back(), "StopSpeaking");
    recognizer->Hear("apple");  // a second answer while completed changes nothing
    Step(2);
    ASSERT_TRUE(StepUntil([this] { return log.Contains("[finish] SpeechMain stars=3"); }, 60 * 10));
    // The lines are counted and not just searched for, since a second answer that was acted on
    // would show as a second finish.
    EXPECT_EQ(
        std::count_if(log.Lines().begin(), log.Lines().end(),
                      [](const std::string& line) { return line.find("[finish] SpeechMain") != std::string::npos; }),
        1);
}

// Follows one item through its three windows: a wrong word in the first, silence in the second and
// third. Each miss is counted when its window ends, and the third closes the listening screen and
// leads to the finish.
TEST_F(SpeechMainSceneTest, ThreeMissesOnTheClockEndWithTheItemNamedAgainAndTheStars) {
    const double opened = engine::Time::TimeSinceStart();
    recognizer->Hear("banana");  // not the apple: only the window's end counts the miss
    Step(2);
    EXPECT_EQ(Target()->lifeRefill, 0);
    // The two steps above and these 4.8 seconds make about 4.83, still inside the window. The next
    // 0.3 brings it to about 5.13, which the tolerance of 0.05 around 5.1 lets through.
    Seconds(4.8);
    EXPECT_EQ(Target()->lifeRefill, 0) << "the window is five seconds";
    Seconds(0.3);
    EXPECT_EQ(Target()->lifeRefill, 1);
    EXPECT_NEAR(engine::Time::TimeSinceStart() - opened, 5.1, 0.05);
    EXPECT_TRUE(log.Contains("[analytics] speech_recognition_fruits failed wrong_word")) << "never what was heard";
    // A text after the counted miss, while the run is still open, is too late.
    recognizer->Hear("apple");
    Step(2);
    EXPECT_FALSE(Controller()->isCompleted);

    ASSERT_TRUE(NextWindow());
    EXPECT_EQ(Target()->lifeRefill, 1) << "the second window of the same prompt";
    // Six seconds leave one to spare over the five of a window. Nothing is heard this time, so the
    // reason logged is not_spoken and not wrong_word.
    ASSERT_TRUE(StepUntil([this] { return Target()->lifeRefill == 2; }, 60 * 6));
    EXPECT_TRUE(log.Contains("[analytics] speech_recognition_fruits failed not_spoken"));
    ASSERT_TRUE(NextWindow());
    ASSERT_TRUE(StepUntil([this] { return !Listening(); }, 60 * 6)) << "the third miss leaves the listening screen";
    EXPECT_TRUE(Controller()->isFailed);
    recognizer->Hear("apple");  // too late after the third miss too
    Step(2);
    EXPECT_FALSE(Controller()->isCompleted);
    ASSERT_TRUE(StepUntil([this] { return log.Contains("[finish] SpeechMain stars=3"); }, 60 * 10));
    // The failed flag was up when the third miss closed the screen and has to be down again by the
    // time the stars are shown.
    EXPECT_FALSE(Controller()->isFailed);
}

TEST_F(SpeechMainSceneTest, BackOnTheListeningScreenPresentsTheItemAgain) {
    // The back event is raised directly, so no key press has to be simulated.
    HardwareInputManager::OnBack.Invoke();
    Step(1);
    EXPECT_FALSE(Listening());
    EXPECT_TRUE(Controller()->mainScreen->ActiveSelf());
    EXPECT_FALSE(Controller()->isTargetOn);
    EXPECT_EQ(recognizer->calls.back(), "StopSpeaking");
    ASSERT_TRUE(StepUntil([this] { return Controller()->isTargetOn; }, 60 * 10)) << "and asks for it again";
    // The index has not moved on, so it is the same item that is asked for again and not the next
    // one.
    EXPECT_EQ(Controller()->targetIndex, 0);
}

TEST_F(SpeechMainSceneTest, TheTestButtonsThatForceAnAnswerExistOnlyInDebugBuilds) {
#ifdef NDEBUG
    // In a build with NDEBUG both references have to be empty; in the other the wrong button is
    // pressed and the miss counts at once, without waiting for the window to end.
    EXPECT_FALSE(Target()->correct);
    EXPECT_FALSE(Target()->wrong);
#else
    ASSERT_TRUE(Target()->wrong);
    Target()->wrong->OnClick().Invoke();
    EXPECT_EQ(Target()->lifeRefill, 1);
#endif
}

TEST_F(SpeechMainSceneTest, WithoutAStoredSpeechRecognitionGrantTheSetupLeadsBackToTheHub) {
    auto* setup = engine::GameObject::FindObjectOfType<SpeechRecognitionPermissionSetup>();
    ASSERT_NE(setup, nullptr);
    // Stored as refused before StartGame is called by hand, so that the call meets the missing
    // grant and brings up the popup.
    engine::PlayerPrefs::SetInt("Speech_Recognition_Permission_Granted", 0);
    setup->StartGame();
    Step(30);
    auto* popup = engine::GameObject::FindObjectOfType<Merrowin::Game::Popups::PermissionPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupText->GetText(), SpeechRecognitionPermissionSetup::kDeniedText);
    popup->OnClick_Yes();
    // SetUp registered "Speech" as a bare scene with a camera, so its name becoming the active one
    // is all there is to wait for.
    ASSERT_TRUE(
        StepUntil([this] { return world.Service<engine::SceneManager>().GetActiveScene().Name() == "Speech"; }));
}

}  // namespace
