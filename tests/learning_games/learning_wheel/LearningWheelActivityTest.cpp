// The two wheels on the simulated clock: a cabin opens its panel over the strip, back closes it and then
// leaves by the road the child came in; the Sounds panel's group strip; the sounds wheel's paging and back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/input/ObjectScreenLocator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "learning_games/learning_panels/LearningWheelActivity.h"
#include "learning_games/learning_wheel/LearningWheelScene.h"
#include "learning_games/learning_wheel/RollerCoasterCabin.h"
#include "learning_games/learning_wheel/RollerCoasterController.h"
#include "learning_games/learning_wheel/SoundsRollerCoaster.h"
#include "learning_games/learning_wheel/SoundsScene.h"
#include "tests/ui/dialogs/DialogTest.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scene_loading/UISceneLoaderTemplate.h"

namespace {

class LearningWheelTest : public testsupport::DialogTest {
protected:
    LearningWheelTest() {
        engine::TemplateRegistry::Register(UISceneLoader::kTemplatePath, &UISceneLoaderTemplate::Build);
        // These scenes are empty: only their names matter, as the place the child came from and
        // the place a back press must lead to.
        for (const char* name : {"MainMenu", "ActivitySelection"}) engine::SceneRegistry::Register(name, [] {});
        engine::SceneRegistry::Register(LearningWheelScene::kName, &LearningWheelScene::Build);
        engine::SceneRegistry::Register(SoundsScene::kName, &SoundsScene::Build);
        world.Service<engine::EventSystem>();
    }
    // Enters `from`, then the wheel through the scene loader, as the child's tap would.
    void Arrive(const char* from, const char* wheel) {
        Enter(from);
        // Going through the loader matters, because the wheel's back action depends on the scene
        // the child came from. A failed check below ends this helper only, not the test, so the
        // tests check the controller for null themselves.
        UISceneLoader::Instance()->LoadScene(wheel, false);
        ASSERT_TRUE(StepUntil([&] { return scenes.ActiveSceneName() == wheel; }));
        // Gives the strip time to slide in, so tests start from a wheel at rest.
        Seconds(3);
    }
    bool StepUntilScene(const std::string& name) {
        return StepUntil([&] { return scenes.ActiveSceneName() == name; });
    }
    // Looked up afresh on each call, since entering the wheel again builds a new controller and a
    // pointer kept from an earlier visit must not be reused.
    RollerCoasterController* wheel() { return engine::GameObject::FindObjectOfType<RollerCoasterController>(); }
    SoundsRollerCoaster* sounds() { return engine::GameObject::FindObjectOfType<SoundsRollerCoaster>(); }
    // The cabins of the strip on screen, in strip order.
    static std::vector<engine::RectTransform*> CabinRects() {
        // Cabins sit two levels below the strip, under its content object. Inactive ones are left
        // out, and with no strip in the scene the result is empty.
        std::vector<engine::RectTransform*> cabins;
        engine::GameObject* strip = engine::GameObject::Find("CabinStrip");
        if (!strip) return cabins;
        for (engine::Transform* content : strip->GetTransform()->Children())
            for (engine::Transform* cabin : content->Children())
                if (cabin->GetGameObject()->ActiveSelf())
                    cabins.push_back(engine::RectTransform::Of(cabin->GetGameObject()));
        return cabins;
    }
    int Plays(const std::string& tag) const {
        const std::string line = "Currently Playing audio Name : " + tag;
        // The tag must end the line, so counting "Dog" does not also count a longer tag that
        // starts with it. The log keeps growing during a test, so a check for one new play needs
        // the count from before.
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const std::string& l) {
            return l.find(line) != std::string::npos && l.size() == l.find(line) + line.size();
        }));
    }
};

TEST_F(LearningWheelTest, FromTheMainMenuACabinOpensItsPanelBackClosesItAndThenLeaves) {
    Arrive("MainMenu", LearningWheelScene::kName);
    RollerCoasterController* controller = wheel();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(RollerCoasterController::Cabins.size(), 17u);
    EXPECT_TRUE(controller->StripShowing());
    EXPECT_TRUE(controller->logoObj->ActiveSelf()) << "the logo shows once the strip has slid home";

    // Cabins are named by their index, and the same index picks the cabin, its panel in
    // allActivities and the value of CurrentActivity.
    Tap(*engine::GameObject::Find("1"));
    Seconds(0.5);
    EXPECT_FALSE(controller->StripShowing());
    EXPECT_EQ(controller->CurrentActivityName, "DomesticAnimals");
    EXPECT_EQ(RollerCoasterController::CurrentActivity, 1);
    EXPECT_EQ(RollerCoasterCabin::SelectedCabin(), RollerCoasterController::Cabins[1].Get());
    LearningWheelActivity* panel = controller->allActivities[1].Get();
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());

    // An item's voice reaches the wheel's audio.
    Tap(*engine::GameObject::Find("Dog"));
    Step();
    EXPECT_EQ(Plays("Dog"), 1);

    // For a child who came from the main menu, back has two stages: the first press only closes
    // the panel and the scene stays, the second leaves the wheel.
    PressBackKey();
    EXPECT_TRUE(controller->StripShowing()) << "back in a panel returns to the strip";
    EXPECT_EQ(scenes.ActiveSceneName(), LearningWheelScene::kName);
    PressBackKey();
    EXPECT_TRUE(StepUntilScene("MainMenu")) << "back on the strip leaves for the main menu";
}

// A portrait screen stacks the wheel's cabins two high: the first columns show whole, finger-sized and clear of
// each other and of the back button, and a tap on a lower cabin opens its own panel.
TEST_F(LearningWheelTest, InPortraitTheCabinsStandTwoHighAndALowerOneOpensItsPanel) {
    // The resolution is set before the scene is entered, so the strip is laid out for portrait
    // from the start.
    world.Service<engine::Screen>().SetResolution(720, 1280);
    Arrive("MainMenu", LearningWheelScene::kName);
    const auto& locate = world.Service<engine::ObjectScreenLocator>();
    const auto back = locate.ScreenRect(*engine::GameObject::Find("BackButton"));
    ASSERT_TRUE(back);
    std::vector<engine::Rect> shown;
    std::vector<float> heights;
    for (engine::RectTransform* cabin : CabinRects()) {
        const auto rect = locate.ScreenRect(*cabin->GetGameObject());
        ASSERT_TRUE(rect);
        // The strip runs on past the sides of the screen, so cabins that are cut off there are
        // skipped; the remaining checks are for those that show whole.
        if (rect->x < 0 || rect->XMax() > 720) continue;
        EXPECT_GE(std::min(rect->width, rect->height), 120.0f);
        EXPECT_TRUE(rect->y >= 0 && rect->YMax() <= 1280);
        EXPECT_FALSE(rect->Overlaps(*back));
        // Comparing with the cabins kept so far covers each pair once.
        for (const engine::Rect& other : shown) EXPECT_FALSE(rect->Overlaps(other));
        shown.push_back(*rect);
        // Collects distinct row positions. Values less than a pixel apart are one row, so 400.0
        // and 400.4 would count once and rounding cannot create a third row.
        if (std::none_of(heights.begin(), heights.end(), [&](float y) { return std::abs(y - rect->y) < 1; }))
            heights.push_back(rect->y);
    }
    // Four whole cabins in two rows means at least two full columns are in view.
    EXPECT_GE(shown.size(), 4u);
    EXPECT_EQ(heights.size(), 2u) << "two rows";
    // Cabins fill a column before moving on to the next, so cabin 1 stands below cabin 0.
    Tap(*engine::GameObject::Find("1"));
    Seconds(0.5);
    EXPECT_EQ(wheel()->CurrentActivityName, "DomesticAnimals") << "the cabin under the first opens its panel";
}

TEST_F(LearningWheelTest, FromTheSelectionScreenBackInAPanelReturnsToIt) {
    Arrive("ActivitySelection", LearningWheelScene::kName);
    RollerCoasterController* controller = wheel();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Plays(RollerCoasterController::kIntroTag), 0) << "the intro speaks only after the main menu";
    controller->OnClickCabin(4);
    Step();
    EXPECT_EQ(controller->CurrentActivityName, "Numbers");
    // One press is enough here: coming from the selection screen, back in an open panel leaves the
    // wheel without stopping at the strip.
    PressBackKey();
    EXPECT_TRUE(StepUntilScene("ActivitySelection"));
}

// A cabin stops the menu music; whichever road back the child takes, the music plays again at the press.
TEST_F(LearningWheelTest, EveryBackRoadResumesTheMenuMusic) {
    // `lands` is the scene that is active after one back press. Only the road from the main menu
    // with a panel open stays in the wheel.
    const struct {
        const char* from;
        bool inPanel;
        const char* lands;
    } roads[] = {{"MainMenu", true, LearningWheelScene::kName},
                 {"MainMenu", false, "MainMenu"},
                 {"ActivitySelection", true, "ActivitySelection"},
                 {"ActivitySelection", false, "ActivitySelection"}};
    for (const auto& road : roads) {
        // Names the road in a failure message, as all four share the same checks.
        SCOPED_TRACE(std::string(road.from) + (road.inPanel ? ", in a panel" : ", on the strip"));
        Arrive(road.from, LearningWheelScene::kName);
        RollerCoasterController* controller = wheel();
        ASSERT_NE(controller, nullptr);
        BackgroundMusicManager* music = BackgroundMusicManager::Instance();
        // The music is stopped by hand so that the strip roads also start from silence; otherwise
        // music that was already playing would satisfy the check after the press.
        music->StopAudio();
        if (road.inPanel) {
            controller->OnClickCabin(4);
            Step();
            ASSERT_FALSE(music->audioSource->IsPlaying()) << "the cabin keeps the music off";
        }
        controller->OnClickBack();
        // Checked with no step after the press, so the music has to resume in the back action
        // itself and not when the next scene arrives.
        EXPECT_TRUE(music->audioSource->IsPlaying());
        EXPECT_TRUE(StepUntilScene(road.lands));
    }
}

TEST_F(LearningWheelTest, TheSoundsGroupStripHighlightsByPositionAndClicksOncePerZoneChange) {
    Arrive("MainMenu", LearningWheelScene::kName);
    RollerCoasterController* controller = wheel();
    ASSERT_NE(controller, nullptr);
    controller->OnClickCabin(12);
    Step(2);  // the jump is a tween of length 0, applied on the next tween step
    ASSERT_EQ(controller->CurrentActivityName, "Sounds");
    engine::RectTransform* content = controller->contentScroller->Content();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, RollerCoasterController::kFirstGroupX);
    EXPECT_TRUE(controller->scrollerBgs[0]->ActiveSelf());
    Seconds(0.6);
    EXPECT_EQ(Plays("S_DomesticAnimals"), 1) << "the first group speaks half a second after opening";

    // Opening the panel may already have logged clicks, so the crossing is measured against the
    // count taken here.
    const int clicks = Plays(RollerCoasterController::kClickTag);
    // Moving the content by hand stands for a drag into the second group's zone. Three steps pass
    // there, yet only one click may be logged, since staying in a zone is not a change.
    content->SetAnchoredPosition({943, 0});
    Step(3);
    EXPECT_TRUE(controller->scrollerBgs[1]->ActiveSelf());
    EXPECT_FALSE(controller->scrollerBgs[0]->ActiveSelf());
    EXPECT_EQ(Plays(RollerCoasterController::kClickTag), clicks + 1) << "one click crossing into the next zone";
    // The zones do not cover the whole strip: at this position each highlight is off.
    content->SetAnchoredPosition({-1890, 0});
    Step();
    for (const auto& bg : controller->scrollerBgs) EXPECT_FALSE(bg->ActiveSelf()) << "-1890 highlights no group";

    // A group button jumps the strip to its group and speaks it; a second tap while it is pending is ignored.
    controller->ToggleIndex(2);
    // No step runs between the two calls, so the first jump is still pending and this one must
    // change nothing: the strip ends at group 2 and the voice of group 3 is never heard.
    controller->ToggleIndex(3);
    Step(2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -973);
    EXPECT_TRUE(controller->scrollerBgs[2]->ActiveSelf());
    Seconds(0.6);
    EXPECT_EQ(Plays("S_Birds"), 1);
    EXPECT_EQ(Plays("S_Vehicles"), 0);
    // Once the group has spoken the flag is down again, so the next button tap can be taken.
    EXPECT_FALSE(controller->isClicked);
}

TEST_F(LearningWheelTest, TheSoundsWheelPagesByItsTableAndTheBackKeyChangesTheSceneOnce) {
    Arrive("MainMenu", SoundsScene::kName);
    SoundsRollerCoaster* wheel = sounds();
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(SoundsRollerCoaster::Cabins.size(), 4u);
    // Despite its name, this index follows the panel that is open now: 0 on arrival, 1 after the
    // first step forward.
    EXPECT_EQ(wheel->previousActivityIndex, 0);
    EXPECT_FALSE(wheel->previousButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(wheel->myCG->ActiveInHierarchy()) << "the strip stays hidden under the open panel";
    EXPECT_GE(Plays("Domestic Animals"), 1) << "the first panel speaks its label";

    Tap(*wheel->nextButton->GetGameObject());
    Step();
    EXPECT_EQ(wheel->previousActivityIndex, 1);
    EXPECT_TRUE(wheel->previousButton->GetGameObject()->ActiveSelf());
    // Cabin 3 is the last, but reaching it by a tap leaves the next button showing. Reaching it by
    // paging hides the button, as checked further down, so visibility depends on the way taken and
    // not just on the index.
    wheel->OnClick(SoundsRollerCoaster::Cabins[3].Get());
    EXPECT_EQ(wheel->previousActivityIndex, 3);
    EXPECT_TRUE(wheel->nextButton->GetGameObject()->ActiveSelf()) << "a cabin tap leaves the paging buttons";
    // From 3 this goes to 0; the two calls that follow then go through 1 to 2, ready for the step
    // that hides the button.
    wheel->ClickNextButton();
    EXPECT_EQ(wheel->previousActivityIndex, 0) << "next wraps from the last cabin";
    wheel->ClickNextButton();
    wheel->ClickNextButton();
    EXPECT_EQ(wheel->previousActivityIndex, 2);
    wheel->ClickNextButton();
    EXPECT_EQ(wheel->previousActivityIndex, 3);
    EXPECT_FALSE(wheel->nextButton->GetGameObject()->ActiveSelf()) << "next from cabin 2 hides next";
    // Paging must switch the old panel off as well as the new one on.
    EXPECT_TRUE(wheel->allActivities[3]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(wheel->allActivities[2]->GetGameObject()->ActiveSelf());

    // Scene changes are counted by log lines that begin with the scene tag; rfind with position 0
    // matches at the start of the line only.
    const int loads = static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                                     [](const std::string& l) { return l.rfind("[scene] ", 0) == 0; }));
    PressBackKey();
    ASSERT_TRUE(StepUntilScene("MainMenu"));
    // The extra second gives a second scene change time to appear in the log. Counting right after
    // the main menu arrives could miss it.
    Seconds(1);
    const int after = static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                                     [](const std::string& l) { return l.rfind("[scene] ", 0) == 0; }));
    EXPECT_EQ(after, loads + 1) << "one press, one scene change";
}

}  // namespace
