// The birthday party played by its drops on the simulated clock: the drop square around a target, the
// birthday song from the first cake to Done, the staged reveal, the balloons' lanes and rise times, the hint
// boxes and the scene animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/birthday_party/BalloonTween.h"
#include "arrangement_games/birthday_party/BaloonPop.h"
#include "arrangement_games/birthday_party/BirthdayLocation2.h"
#include "arrangement_games/birthday_party/BirthdayPartyDecorationPhase.h"
#include "arrangement_games/birthday_party/BirthdayPartyGameController.h"
#include "arrangement_games/birthday_party/BirthdayPartyGameHUDManager.h"
#include "arrangement_games/birthday_party/BirthdayPartyItemDragHandler.h"
#include "arrangement_games/birthday_party/BirthdayPartyMenuController.h"
#include "arrangement_games/birthday_party/BirthdayPartyScene.h"
#include "arrangement_games/birthday_party/BirthdayPartySelectionPhase.h"
#include "arrangement_games/birthday_party/BirthdayPartyTable.h"
#include "arrangement_games/birthday_party/PlayBoxTutorialAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using engine::GameObject;
using engine::Vector3;
using Table = BirthdayPartyTable;

// Loads the party scene fresh for each test and drives it by handing made copies to a drag handler
// instead of by touches. Enter has to run before the drop helpers: it fills handler, hud and game,
// and Target searches the handler's snap positions. From there a drop goes through OnPointerUp to
// the target's place holder and picture, and on to the song, the reveal, the hint boxes and the
// scene animations, which the tests read back from the objects. Delays are checked by letting
// Seconds pass just short of a moment and then just past it.
class BirthdayPartyTest : public testsupport::ActivitySceneTest {
public:
    BirthdayPartyTest() {
        // Some tests look for log lines through the capture, so the app log has to be on before
        // the scene loads. The switch is static and outlives the fixture, which is why the
        // destructor turns it off.
        engine::Log::SetAppLogEnabled(true);
        RegisterScene(BirthdayPartyScene::kName, &BirthdayPartyScene::Build, {"MainMenu"});
        // Registered before the load, so that the hooks are already in place when the scene comes
        // up.
        PlayBoxTutorialAnimation::RegisterSceneHooks();
        Load(BirthdayPartyScene::kName);
        Step(2);
    }
    ~BirthdayPartyTest() override {
        // The hooks are static as well; left in place they would still be there for the next scene
        // a test loads.
        com::Merrowin::Core::SceneHooks::Clear();
        engine::Log::SetAppLogEnabled(false);
    }

    // Picks the party, waits out the pulse and the get-started page; a drag handler like a sub-menu button's
    // takes the drops.
    void Enter(int party) {
        // ASSERT macros compile only in functions that return void, so Enter leaves its results in
        // the members instead of returning them.
        GameObject::FindObjectOfType<BirthdayPartySelectionPhase>()->OnItemSelected(party);
        Seconds(0.9);
        GameObject::Find("NextButton")->GetComponent<engine::Button>()->OnClick().Invoke();
        Seconds(0.8);
        ASSERT_EQ(BirthdayPartyDecorationPhase::ActiveParty(), party);
        GameObject* probe = GameObject::Create("Probe", BirthdayPartyDecorationPhase::Instance->GetTransform());
        probe->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        handler = probe->AddComponent<BirthdayPartyItemDragHandler>();
        handler->snapPositions =
            GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true)->ChosenTargets();
        hud = BirthdayPartyGameHUDManager::Instance.Get();
        game = BirthdayPartyGameController::instance.Get();
        Step();
    }
    GameObject* Target(const std::string& name) const {
        for (const auto& target : handler->snapPositions) {
            // Empty references in the list are skipped, and a name that matches no target gives
            // nullptr.
            if (target && target->Name() == name) return target.Get();
        }
        return nullptr;
    }
    // A copy of `item` of `category` let go `offset` world units from its target's centre.
    GameObject* Drop(const std::string& category, const std::string& item, Vector3 offset = {}) {
        // The copy's name chooses the picture and its optionName the category, and its position
        // must be set before OnPointerUp, which judges the drop by it. The target is returned, not
        // the copy, because the copy is gone after the step.
        GameObject* target = Target(category);
        EXPECT_NE(target, nullptr) << category;
        GameObject* copy = GameObject::Create(item, BirthdayPartyDecorationPhase::Instance->GetTransform());
        copy->AddComponent<DraggableItem>()->optionName = category;
        copy->GetTransform()->SetPosition(target->GetTransform()->Position() + offset);
        handler->OnPointerUp(copy);
        Step();
        return target;
    }
    void DecorateAll() {
        for (const char* item : {"Table1", "Cake1", "Wall1", "Present1"}) {
            // The category is the item's name without its last character: "Table1" has six, so the
            // first five give "Table". An item with a two-digit number would need another rule.
            Drop(std::string(item).substr(0, std::string(item).size() - 1), item);
        }
    }
    engine::AudioSource* Song() const { return MerrowinAudioController::Instance()->commonAudios.Get(); }
    bool Placed(GameObject* target) const {
        return target->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()->itemPlaced;
    }

    BirthdayPartyItemDragHandler* handler = nullptr;
    BirthdayPartyGameHUDManager* hud = nullptr;
    BirthdayPartyGameController* game = nullptr;
    testsupport::LogCapture log;
};

TEST_F(BirthdayPartyTest, ADropIsTakenOnlyStrictlyInsideTheFiveUnitSquare) {
    Enter(0);
    struct Case {
        Vector3 offset;
        bool taken;
    };
    const Case kCases[] = {
        {{4.9f, 4.9f, 0}, true}, {{5, 0, 0}, false}, {{0, -5, 0}, false},
        {{-4.9f, 0, 0}, true},   {{5, 5, 0}, false}, {{0, 4.99f, 30}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        GameObject* present = Target("Present");
        // All cases share one target, so the flag and the picture of an earlier hit are wiped
        // first; otherwise a miss after a hit would look taken.
        present->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()->itemPlaced = false;
        present->GetComponent<engine::Image>()->SetSprite(nullptr);
        log.Clear();
        GameObject* copy = GameObject::Create("Present2", BirthdayPartyDecorationPhase::Instance->GetTransform());
        copy->AddComponent<DraggableItem>()->optionName = "Present";
        copy->GetTransform()->SetPosition(present->GetTransform()->Position() + c.offset);
        // The reference turns false once the object is destroyed, which a plain pointer could not
        // tell.
        engine::Ref<GameObject> held(copy);
        handler->OnPointerUp(copy);
        Step();
        EXPECT_EQ(Placed(present), c.taken);
        // On a miss the sprite is still the null set above, so this comparison also fails if
        // Present2 has no placed picture of its own.
        EXPECT_EQ(present->GetComponent<engine::Image>()->GetSprite() ==
                      BirthdayPartyItemDragHandler::PlacedSprite("Present2"),
                  c.taken);
        EXPECT_FALSE(held) << "the copy goes, hit or miss";
    }
}

TEST_F(BirthdayPartyTest, AnItemWithoutAPlacedPictureStillCheersButIsNotPlacedNorReported) {
    Enter(1);
    // The picker does not give the same effect twice running, so a draw changes this value and
    // comparing it before and after shows whether one took place.
    const int before = game->PrevRandomVal;
    GameObject* cake = Drop("Cake", "Cake9");
    EXPECT_FALSE(Placed(cake));
    EXPECT_NE(cake->GetComponent<engine::Image>()->Alpha(), 1.0f);
    auto* menu = GameObject::FindObjectOfType<BirthdayPartyMenuController>();
    ASSERT_NE(menu, nullptr);
    // The menu still waits for its first category: Done is not on its way.
    Seconds(3.5);
    // The 3.5 s outlast the whole reveal, 0.8 s of waiting and 1.5 s until Done, so a reveal begun
    // by this drop would have shown the button by now.
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    EXPECT_NE(game->PrevRandomVal, before) << "an effect was drawn";
    // A cake of no picture is still a cake: the song starts.
    EXPECT_TRUE(Song()->IsPlaying());
}

TEST_F(BirthdayPartyTest, TheFirstCakeStartsTheSongOnceAndDoneStopsIt) {
    Enter(0);
    Drop("Table", "Table2");
    EXPECT_FALSE(Song()->IsPlaying()) << "a table is no cake";
    Drop("Cake", "Cake1");
    ASSERT_TRUE(Song()->IsPlaying());
    EXPECT_EQ(Song()->Clip(), game->birthdaySong);
    EXPECT_TRUE(Song()->Loop());
    EXPECT_FALSE(hud->FirstimePlay);
    Seconds(1.0);
    // About one second has been played here. A restart would put the time back near zero, so the
    // comparison after the second cake would fail.
    const double playedFor = Song()->Time();
    Drop("Cake", "Cake3");
    EXPECT_GE(Song()->Time(), playedFor) << "a second cake does not restart the song";
    // Wall and present complete the four categories. The 3 s that follow cover the 2.3 s the
    // reveal needs before Done is shown.
    Drop("Wall", "Wall2");
    Drop("Present", "Present1");
    Seconds(3.0);
    ASSERT_TRUE(hud->doneButton->ActiveSelf());
    EXPECT_TRUE(Song()->IsPlaying());
    // The song was still playing while the button was merely shown, so it is the press that ends
    // it.
    hud->OnDoneButtonClicked();
    EXPECT_FALSE(Song()->IsPlaying());
}

TEST_F(BirthdayPartyTest, TheRevealGrowsTheDecorationThenShowsDoneAndTheBalloons) {
    Enter(2);
    // The reveal elements are indexed by party, so this index has to match the one given to Enter.
    GameObject* celebration = hud->animatedElements[2].Get();
    GameObject* balloons = hud->popBalloonsPanel.Get();
    DecorateAll();
    EXPECT_FALSE(celebration->ActiveSelf());
    Seconds(0.75);
    EXPECT_FALSE(celebration->ActiveSelf()) << "it waits 0.8 s";
    Seconds(0.1);
    EXPECT_TRUE(celebration->ActiveSelf());
    // Sampled some 0.05 s into the growing, so the scale must still be short of one.
    EXPECT_LT(celebration->GetTransform()->LocalScale().x, 1.0f);
    // A second offer while the reveal runs changes nothing.
    hud->SetActiveDoneButton(true);
    Seconds(0.6);
    EXPECT_NEAR(celebration->GetTransform()->LocalScale().x, 1.0f, 0.01f) << "grown in 0.6 s";
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    // Done comes 1.5 s after the growing began.
    Seconds(0.8);
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    EXPECT_FALSE(balloons->ActiveSelf());
    Seconds(0.15);
    EXPECT_TRUE(hud->doneButton->ActiveSelf());
    EXPECT_TRUE(balloons->ActiveSelf());
    // Shown: another offer leaves everything as it is.
    hud->SetActiveDoneButton(true);
    EXPECT_NEAR(celebration->GetTransform()->LocalScale().x, 1.0f, 0.01f);
    // Taking Done back also hides the decoration and the balloons, so the three are shown and
    // hidden as one state.
    hud->SetActiveDoneButton(false);
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    EXPECT_FALSE(celebration->ActiveSelf());
    EXPECT_FALSE(balloons->ActiveSelf());
}

TEST_F(BirthdayPartyTest, EachBalloonsRiseTimeIsAWholeFiveToSevenSecondsAndChangesOnlyEverySixSeconds) {
    Enter(0);
    DecorateAll();
    Seconds(3.0);
    auto* balloon = GameObject::Find("Balloon1")->GetComponent<BaloonPop>();
    ASSERT_NE(balloon, nullptr);
    BalloonTween* tween = balloon->tweenPosition.Get();
    ASSERT_NE(tween, nullptr);
    std::set<double> seen;
    std::vector<double> changes;
    // The time in force at the start is the baseline, so the first sample is not counted as a
    // change.
    double duration = tween->duration;
    const double step = 0.1;
    // 1200 steps of 0.1 s make 120 s, room for about twenty redraws at one every six seconds.
    for (int i = 1; i <= 1200; ++i) {
        Seconds(step);
        EXPECT_TRUE(tween->duration == 5 || tween->duration == 6 || tween->duration == 7) << tween->duration;
        seen.insert(tween->duration);
        if (tween->duration != duration) changes.push_back(i * step);
        duration = tween->duration;
    }
    ASSERT_GE(changes.size(), 2u);
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // A redraw may give the same time again, so changes are whole multiples of six seconds apart.
        const double apart = changes[i] - changes[i - 1];
        // Changes are noticed on a 0.1 s grid, so a distance may be off by one step, which is
        // about 0.017 of six seconds and within the 0.03 allowed. A distance of 12 s gives 2.0 and
        // passes: the redraw between gave the same time again.
        EXPECT_NEAR(apart / 6.0, std::round(apart / 6.0), 0.03) << apart;
        // Six seconds less one sampling step. Without it a distance near zero would pass the check
        // above, since zero is a whole multiple too.
        EXPECT_GE(apart, 5.9);
    }
    EXPECT_EQ(seen.size(), 3u) << "all three rise times come up";
}

TEST_F(BirthdayPartyTest, APoppedBalloonHidesAtOnceAndComesBackInANewLaneBelowTheScreen) {
    Enter(0);
    DecorateAll();
    Seconds(3.0);
    GameObject* object = GameObject::Find("Balloon2");
    auto* balloon = object->GetComponent<BaloonPop>();
    balloon->Pop();
    // Picture and collider go off together, so a popped balloon can be neither seen nor tapped;
    // the end of the test checks that both are on again.
    EXPECT_FALSE(object->GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(object->GetComponent<engine::BoxCollider2D>()->Enabled());
    EXPECT_NE(GameObject::Find("ConfettiBlast"), nullptr);
    Seconds(2.1);
    EXPECT_EQ(GameObject::Find("ConfettiBlast"), nullptr) << "the confetti goes after 2 s";
    // The rise starts below the redraw line, so every round takes a new lane.
    EXPECT_LT(balloon->tweenPosition->from.y, Table::kProfile.laneBelow);
    // The tween would go on moving the balloon and overwrite the positions the loop sets by hand.
    balloon->tweenPosition->SetEnabled(false);
    std::set<int> lanes;
    for (int i = 0; i < 20; ++i) {
        // One unit below the line is enough to make the next step draw a lane.
        object->GetTransform()->SetLocalPosition({0, Table::kProfile.laneBelow - 1, 0});
        Step();
        const float lane = balloon->randomValue;
        EXPECT_GE(lane, Table::kProfile.laneMin);
        EXPECT_LE(lane, Table::kProfile.laneMax);
        // Start and end share the same x, so the balloon rises straight up within its lane.
        EXPECT_EQ(balloon->tweenPosition->from.x, lane);
        EXPECT_EQ(balloon->tweenPosition->to.x, lane);
        // Lanes are grouped by hundreds, with the cast cutting towards zero: 250 falls in group 2
        // and -250 in group -2. Small differences between draws therefore do not count as new
        // lanes.
        lanes.insert(static_cast<int>(lane / 100));
    }
    EXPECT_GT(lanes.size(), 3u);
    EXPECT_TRUE(object->GetComponent<engine::Image>()->Enabled());
    EXPECT_TRUE(object->GetComponent<engine::BoxCollider2D>()->Enabled());
}

TEST_F(BirthdayPartyTest, TheHintBoxBlinksHalfASecondEachWayAndMovesOnOncePerCategory) {
    Enter(0);
    auto* tutorial = TutorialController::Instance();
    ASSERT_NE(tutorial, nullptr);
    tutorial->isTutorialOn = true;
    PlayBoxTutorialAnimation* boxes = PlayBoxTutorialAnimation::Instance.Get();
    ASSERT_NE(boxes, nullptr);
    GameObject* first = boxes->BoxAnimationObjects[0].Get();
    // The permission comes before the request, and a box that has moved on needs it given again,
    // as the end of this test does.
    boxes->AnimationIsAllowed = true;
    boxes->PlayAnimation();
    boxes->PlayAnimation();  // a second request runs no second blink
    Step();
    EXPECT_TRUE(first->ActiveSelf());
    // The box is shown at 0 s, hidden from 0.5 s and shown again from 1 s; the samples at 0.55 and
    // 1.05 s fall just after each switch. A second blink running alongside would upset this
    // rhythm.
    Seconds(0.55);
    EXPECT_FALSE(first->ActiveSelf());
    Seconds(0.5);
    EXPECT_TRUE(first->ActiveSelf());
    Drop("Table", "Table1");
    // The drop comes while the box is in its shown half, so being hidden here means the blink was
    // ended, not that it happened to be off.
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(boxes->CurrentAnimIndex, 1);
    Drop("Table", "Table3");
    EXPECT_EQ(boxes->CurrentAnimIndex, 1) << "a second table moves nothing on";
    EXPECT_FALSE(boxes->IsBlinking());
    // The category tap allows the next box.
    boxes->AnimationIsAllowed = true;
    boxes->PlayAnimation();
    Step();
    EXPECT_TRUE(boxes->BoxAnimationObjects[1]->ActiveSelf());
    // Set back by hand, because the controller is reached through a static instance and the flag
    // was switched on for this test alone.
    tutorial->isTutorialOn = false;
}

// The table is asked directly first, then one real drop shows that its answer reaches the
// animator. The same kind of item gives different animations by party, and parties 2 and 5 both
// lead to Loc3 ones. A null object means that nothing plays.
TEST_F(BirthdayPartyTest, EachPlacedItemPlaysTheAnimationOfItsPartyOrNone) {
    struct Case {
        int party;
        const char* item;
        const char* object;
        const char* operation;
    };
    const Case kCases[] = {
        {0, "Table2", "Table", "Playtable2Animation"},
        {0, "Wall3", "Wordings3", "PlayWord3Animation"},
        {1, "Cake1", "Cake", "PlayCake1Loc2Animation"},
        {1, "Wall1", "Wordings4", "PlayWord1Loc2Animation"},
        {2, "Table3", "Table", "Playtab3Loc3Animation"},
        {5, "Wall2", "Wordings8", "PlayWord2Loc3Animation"},
        {0, "Present1", nullptr, nullptr},
        {1, "Balloon", nullptr, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.party) + " " + c.item);
        const Table::Play play = Table::AnimationFor(c.party, c.item);
        EXPECT_EQ(play.object == nullptr, c.object == nullptr);
        if (c.object) {
            EXPECT_STREQ(play.object, c.object);
            EXPECT_STREQ(play.operation, c.operation);
        }
    }
    Enter(1);
    Drop("Wall", "Wall2");
    Seconds(0.1);
    // The samples at about 0.1 and 0.2 s lie on either side of the 0.15 s delay.
    EXPECT_FALSE(log.Contains("Word2Loc2Animation animation played")) << "it waits 0.15 s";
    Seconds(0.1);
    EXPECT_TRUE(log.Contains("Word2Loc2Animation animation played"));
    auto* words = GameObject::Find("Wordings5")->GetComponent<engine::Animator>();
    EXPECT_TRUE(words->IsInState("Word2Loc2Animation"));
}

TEST_F(BirthdayPartyTest, APartyAnimationWithoutAnAnimatorSaysSoOnceAndPlaysNothing) {
    // A bare object outside the party's own set, with the component but no Animator beside it.
    auto* cake = GameObject::Create("Cake")->AddComponent<BirthdayLocation2>();
    Step();
    cake->PlayOperation("PlayCake1Loc2Animation");
    cake->PlayOperation("PlayCake2Loc2Animation");
    // Counted, not merely searched for, because a message repeated by the second operation would
    // still be found by a search.
    EXPECT_EQ(std::count_if(
                  log.Lines().begin(), log.Lines().end(),
                  [](const std::string& line) { return line.find(PartyAnimation::kNoAnimator) != std::string::npos; }),
              1);
    EXPECT_FALSE(log.Contains("animation played"));
}

TEST_F(BirthdayPartyTest, EffectsNeverRepeatTwiceRunningAndTheFirstIsNeverTheFirstTemplate) {
    Enter(0);
    // With a single template a different pick could not be had, so the checks below need two or
    // more.
    ASSERT_GE(game->Effects.size(), 2u);
    EXPECT_NE(game->GetRandomEffect(), game->Effects[0].Get());
    // Starting from null, the first round of the loop only proves that something was picked; the
    // rounds after it compare neighbours.
    const GameObject* last = nullptr;
    for (int i = 0; i < 40; ++i) {
        const GameObject* pick = game->GetRandomEffect();
        EXPECT_NE(pick, last);
        last = pick;
    }
    // One template is all there is to give, without drawing for ever.
    game->Effects.resize(1);
    // Drawing until the pick differs from the last would never end with one template, so the
    // picker must give it again and again.
    EXPECT_EQ(game->GetRandomEffect(), game->Effects[0].Get());
    EXPECT_EQ(game->GetRandomEffect(), game->Effects[0].Get());
    game->Effects.clear();
    EXPECT_EQ(game->GetRandomEffect(), nullptr);
}

}  // namespace
