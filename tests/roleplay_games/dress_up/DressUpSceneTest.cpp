// The fashion dress-up played by its drops on the simulated clock: the drop square around a target with its
// miss reaction, the late categories, the burst order, the expression timings and the dressed kid's copy.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "roleplay_games/dress_up/DressUpScene.h"
#include "roleplay_games/dress_up/DressUpTable.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "roleplay_games/dress_up/KDItemDragHandler.h"
#include "roleplay_games/dress_up/KDMenuController.h"
#include "roleplay_games/dress_up/KDPlaceHolder.h"
#include "roleplay_games/dress_up/KDResultPhase.h"
#include "roleplay_games/dress_up/KDSelectionPhase.h"
#include "roleplay_games/dress_up/KDTutorialController.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/paging/ScrollButtonHandler.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::Core::KDGameController;
using com::Merrowin::Core::KDItemDragHandler;
using engine::GameObject;
using engine::Vector3;

// These double as indexes into the controller's placeholders and ExpressionSprite, so they must
// follow the order of those lists.
constexpr int kBoy = 0;
constexpr int kGirl = 1;

// Enter must run after each Load and before Drop, Target or Face: it is what fills game, handler
// and menu, and pointers from an earlier scene are of no use in the new one.
class DressUpSceneTest : public testsupport::ActivitySceneTest {
public:
    DressUpSceneTest() {
        // Switched on for the test that looks for a printed line in the captured log. The switch
        // is static and outlives the fixture, so the destructor turns it off again.
        engine::Log::SetAppLogEnabled(true);
        // Fixes the random draws, which the test that waits for every burst to appear relies on.
        engine::Random::InitState(11);
        RegisterScene(DressUpScene::kName, &DressUpScene::Build, {"MainMenu"});
        Load(DressUpScene::kName);
        Step(2);
    }
    ~DressUpSceneTest() override { engine::Log::SetAppLogEnabled(false); }

    // Picks the kid and waits out the pulse and the kid's growth; a drag handler like a clothes button's
    // takes the drops.
    void Enter(int kid) {
        GameObject::FindObjectOfType<KDSelectionPhase>()->OnItemSelected(kid);
        Seconds(2.2);
        // Fetched again on each call, because a test may have loaded the scene anew since the last
        // one.
        game = KDGameController::instance.Get();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->SelectedItemId(), kid);
        ASSERT_TRUE(game->placeholders[static_cast<std::size_t>(kid)]->ActiveSelf());
        GameObject* probe = GameObject::Create("Probe", game->placeholders[0]->GetTransform()->Parent());
        probe->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        handler = probe->AddComponent<KDItemDragHandler>();
        // The probe gets the scene's own list of targets, so drops land on the real clothes places
        // although no menu button was dragged.
        handler->snapPositions =
            GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true)->ChosenTargets();
        menu = GameObject::FindObjectOfType<KDMenuController>();
        Step();
    }
    // "Shirt" finds the target named "ShirtPlace". The result is null when the list has no such
    // target, which Drop asserts against.
    GameObject* Target(const std::string& category) const {
        for (const auto& target : handler->snapPositions) {
            if (target && target->Name() == category + "Place") return target.Get();
        }
        return nullptr;
    }
    // A copy of `item` of `category` let go `offset` world units from its target's centre.
    void Drop(const std::string& category, const std::string& item, Vector3 offset = {}) {
        // The category travels in optionName and the item in the copy's own name. The copy is put
        // in place and handed straight to OnPointerUp, so no drag movement is played, and one step
        // follows to let the drop take effect.
        GameObject* target = Target(category);
        ASSERT_NE(target, nullptr) << category;
        GameObject* copy = GameObject::Create(item, handler->GetTransform()->Parent());
        copy->AddComponent<DraggableItem>()->optionName = category;
        copy->GetTransform()->SetPosition(target->GetTransform()->Position() + offset);
        handler->OnPointerUp(copy);
        Step();
    }
    bool Used(const std::string& category) const { return menu->itemsUsed.count(category) != 0; }
    engine::Image* Face() const {
        return game->ExpressionSprite[static_cast<std::size_t>(game->SelectedItemId())].Get();
    }
    // Returns -1 when no burst is active. Should several be active, the test fails and the last
    // index is returned.
    int ShownEffect() const {
        int shown = -1;
        for (std::size_t i = 0; i < game->effects.size(); ++i) {
            if (game->effects[i]->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "one burst at a time";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }

    KDGameController* game = nullptr;
    KDItemDragHandler* handler = nullptr;
    KDMenuController* menu = nullptr;
    // Members are built before the constructor's body runs, so the capture already exists when the
    // scene loads.
    testsupport::LogCapture log;
};

TEST_F(DressUpSceneTest, ADropIsTakenOnlyStrictlyInsideTheTwoUnitSquareAndAMissShakesWithTheWrongSound) {
    Enter(kBoy);
    GameObject* shirt = Target("Shirt");
    auto* image = shirt->GetComponent<engine::Image>();
    engine::Transform* kid = game->placeholders[kBoy]->GetTransform();
    struct Case {
        Vector3 offset;
        bool taken;
    };
    // The limit applies to x and y separately: (1.99, 1.99) is about 2.81 units from the centre
    // and still counts, which a circle of radius 2 would refuse. Exactly 2 on one axis is a miss,
    // and z plays no part, as the offset of 30 shows.
    const Case kCases[] = {
        {{1.99f, 1.99f, 0}, true}, {{2, 0, 0}, false},         {{0, -2, 0}, false},
        {{-1.99f, 0, 0}, true},    {{1.99f, 2.01f, 0}, false}, {{0, 0, 30}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        // The same item is dropped in each case, so a picture left by an earlier hit would make a
        // miss look taken.
        image->SetSprite(nullptr);
        Seconds(0.5);  // any shake of the case before has settled
        const Vector3 home = kid->LocalPosition();
        // The counter is static and grows across cases, so it is compared with its value just
        // before the drop.
        const int wrong = MerrowinAudioController::WrongFeedBackCount;
        Drop("Shirt", "Shirt2", c.offset);
        EXPECT_EQ(image->GetSprite() != nullptr, c.taken);
        EXPECT_EQ(MerrowinAudioController::WrongFeedBackCount != wrong, !c.taken) << "the wrong sound on a miss only";
        // Sampled early, while a shake still holds the kid away from home.
        Seconds(0.03);
        EXPECT_EQ(kid->LocalPosition() != home, !c.taken) << "the kid shakes on a miss only";
    }
    // The last case is a hit, so its picture is still on the target here.
    EXPECT_EQ(image->GetSprite(), KDItemDragHandler::PlacedSprite("Shirt", "Shirt2"));
    EXPECT_TRUE(log.Contains("Print >>>>>>>>>>>>>> : Shirt"));
}

TEST_F(DressUpSceneTest, TheBoysPantsAndTheGirlsHandbagReachTheMenuHalfASecondLate) {
    struct Case {
        int kid;
        const char* late;
        const char* lateItem;
        const char* other;
        const char* otherItem;
    };
    // Pants are late for the boy but immediate for the girl, so the delay hangs on the kid and the
    // category together.
    const Case kCases[] = {{kBoy, "Pant", "Pant1", "Shirt", "Shirt1"}, {kGirl, "Handbag", "Handbag2", "Pant", "Pant3"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.late);
        // Enter goes through the selection phase, so each kid needs a freshly loaded scene.
        Load(DressUpScene::kName);
        Step(2);
        Enter(c.kid);
        Drop(c.other, c.otherItem);
        EXPECT_TRUE(Used(c.other)) << "every other category is told at once";
        Drop(c.late, c.lateItem);
        // The checks at 0.4 s and 0.55 s close in on the half second from both sides.
        Seconds(0.4);
        EXPECT_FALSE(Used(c.late)) << "still late";
        Seconds(0.15);
        EXPECT_TRUE(Used(c.late));
    }
    // The same two categories with the kids swapped have no delay, and a kid index outside the
    // table gives 0 as well.
    EXPECT_EQ(DressUpTable::ReportDelay("Handbag", kBoy), 0.0);
    EXPECT_EQ(DressUpTable::ReportDelay("Pant", kGirl), 0.0);
    EXPECT_EQ(DressUpTable::ReportDelay("Pant", 5), 0.0) << "a kid past the table";
}

TEST_F(DressUpSceneTest, BurstsNeverRepeatTwiceRunningAndTheFirstIsNeverTheFirstEffect) {
    Enter(kGirl);
    ASSERT_GE(game->effects.size(), 2u);
    const char* kItems[] = {"Shirt1", "Shirt2", "Shirt3"};
    // Starting at 0 lets the loop's one comparison also cover the first drop, which must not show
    // effect 0.
    int previous = 0;
    std::set<int> seen;
    for (int drop = 0; drop < 30; ++drop) {
        Drop("Shirt", kItems[drop % 3]);
        const int shown = ShownEffect();
        EXPECT_NE(shown, previous) << "drop " << drop;
        seen.insert(shown);
        previous = shown;
    }
    EXPECT_EQ(seen.size(), game->effects.size()) << "every burst gets its turn";
}

TEST_F(DressUpSceneTest, AnEffectPickerWithFewerThanTwoEffectsReturnsWhatItHas) {
    // The arguments are the number of effects and the index shown last. No effects gives -1, and a
    // single one gives 0 whatever was shown before.
    EXPECT_EQ(KDGameController::PickEffect(0, 0), -1);
    EXPECT_EQ(KDGameController::PickEffect(1, 0), 0) << "no other to pick: the one there is, at once";
    EXPECT_EQ(KDGameController::PickEffect(1, 3), 0);
    // The pick is random, so it is repeated: two effects after 0 leave only 1, while four after 2
    // leave 0, 1 or 3.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(KDGameController::PickEffect(2, 0), 1);
        const int picked = KDGameController::PickEffect(4, 2);
        EXPECT_TRUE(picked >= 0 && picked < 4 && picked != 2) << picked;
    }
    Enter(kBoy);
    // With one burst left, the rule against repeats has to give way, or the second drop would have
    // nothing to show.
    game->effects.resize(1);
    Drop("Shirt", "Shirt1");
    EXPECT_EQ(ShownEffect(), 0) << "one burst shows each time, the drop goes on";
    Drop("Shirt", "Shirt2");
    EXPECT_EQ(ShownEffect(), 0);
    EXPECT_EQ(Target("Shirt")->GetComponent<engine::Image>()->GetSprite(),
              KDItemDragHandler::PlacedSprite("Shirt", "Shirt2"));
}

// Counted from the first drop, its face is due from 0.5 to 3.5 s. The second drop at 2 s moves the
// end to 2 + 0.5 + 3 = 5.5 s, and the checks at 3.6, 5.4 and 5.6 s tell the two ends apart.
TEST_F(DressUpSceneTest, TheFaceShowsHalfASecondAfterAGoodDropForThreeSecondsAndANewDropRestartsIt) {
    Enter(kBoy);
    Drop("Shirt", "Shirt1");
    Seconds(0.4);
    EXPECT_FALSE(Face()->GetGameObject()->ActiveSelf());
    Seconds(0.2);
    ASSERT_TRUE(Face()->GetGameObject()->ActiveSelf());
    EXPECT_NE(Face()->GetSprite(), nullptr);
    Seconds(1.4);  // 2 s after the first drop
    Drop("Pant", "Pant1");
    Seconds(1.6);  // 3.6 s after the first: its face would have gone
    EXPECT_TRUE(Face()->GetGameObject()->ActiveSelf()) << "the second drop's face shows until 5.5 s";
    Seconds(1.8);
    EXPECT_TRUE(Face()->GetGameObject()->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(Face()->GetGameObject()->ActiveSelf());
    Drop("Footwear", "Footwear1", {5, 5, 0});
    // Longer than the half second a good drop's face takes to appear, so a face wrongly started by
    // the miss would show by now.
    Seconds(0.6);
    EXPECT_FALSE(Face()->GetGameObject()->ActiveSelf()) << "a miss pulls no face";
}

TEST_F(DressUpSceneTest, FootwearShowsTheStarsAndDoneHidesThemWithEveryBurst) {
    Enter(kGirl);
    Drop("Shirt", "Shirt1");
    EXPECT_FALSE(game->finalStarEffect->ActiveSelf());
    Drop("Footwear", "Footwear2");
    EXPECT_TRUE(game->finalStarEffect->ActiveSelf());
    EXPECT_NE(ShownEffect(), -1);
    // The second shoe is the target's first child and has to receive the same picture as the
    // target itself.
    auto* pair = Target("Footwear")->GetTransform()->Children().front()->GetGameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(pair->GetSprite(), KDItemDragHandler::PlacedSprite("Footwear", "Footwear2")) << "both shoes";
    game->DisableAllEffects();
    EXPECT_FALSE(game->finalStarEffect->ActiveSelf());
    EXPECT_EQ(ShownEffect(), -1);
}

TEST_F(DressUpSceneTest, AnItemWithoutAPlacedPictureBurstsButChangesNothingElse) {
    Enter(kBoy);
    auto* image = Target("Footwear")->GetComponent<engine::Image>();
    // Remembered rather than taken to be null, so the test holds whatever the target shows before
    // the drop.
    const engine::SpritePtr empty = image->GetSprite();
    Drop("Footwear", "Footwear9");
    EXPECT_NE(ShownEffect(), -1);
    EXPECT_TRUE(game->finalStarEffect->ActiveSelf()) << "the stars for footwear even so";
    EXPECT_EQ(image->GetSprite(), empty);
    // Footwear has no reporting delay, so a report to the menu would already be visible here.
    EXPECT_FALSE(Used("Footwear"));
    Seconds(0.6);
    EXPECT_FALSE(Face()->GetGameObject()->ActiveSelf());
}

TEST_F(DressUpSceneTest, OnlyTheBoysShirtsPantsAndShoesLimitTheirListsScroll) {
    Enter(kBoy);
    ScrollButtonHandler* scroll = game->scrollButtonHandler.Get();
    ASSERT_NE(scroll, nullptr);
    struct Case {
        const char* category;
        float limit;
    };
    const Case kCases[] = {{"Shirt", 1300}, {"Pant", 950}, {"Footwear", 450}};
    for (const Case& c : kCases) {
        // 7 equals none of the limits, so a value left untouched can be told from one that was
        // set.
        scroll->MaxValue = 7;
        game->ApplyScrollLimit(c.category);
        EXPECT_EQ(scroll->MaxValue, c.limit) << c.category;
    }
    scroll->MaxValue = 7;
    game->ApplyScrollLimit("Hat");
    EXPECT_EQ(scroll->MaxValue, 7) << "other categories unchanged";
    // Changing the selected id is enough to switch rules; the scene still shows the boy.
    game->SetSelectedItemId(kGirl);
    game->ApplyScrollLimit("Shirt");
    EXPECT_EQ(scroll->MaxValue, 7) << "nothing for the girl";
}

TEST_F(DressUpSceneTest, DoneShowsACopyOfTheDressedKidOnTheResultWithTheMenuBehindThePopup) {
    Enter(kGirl);
    Drop("Shirt", "Shirt3");
    game->ActivateNextPhase();
    Seconds(2);
    auto* result = GameObject::FindObjectOfType<KDResultPhase>();
    ASSERT_NE(result, nullptr);
    // What the popup calls once it is open (this world has no popup host).
    result->ShowDressedKid();
    // A repeated call must not add a second copy under itemPos.
    result->ShowDressedKid();
    GameObject* copy = result->dressedKid.Get();
    EXPECT_EQ(result->itemPos->Children().size(), 1u) << "one copy however often the popup reports";
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), result->itemPos.Get());
    // The copy sits at its new parent's origin at full scale, whatever place and size the kid had
    // in the dressing phase.
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(copy->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_FALSE(game->placeholders[kGirl]->ActiveSelf()) << "the dressing's kid left with its phase";
    bool wearsShirt = false;
    // The copy's parts keep their names, so the shirt is found by name; if it were missing,
    // wearsShirt would stay false and the test would fail.
    for (engine::Transform* part : copy->GetTransform()->Children()) {
        if (part->GetGameObject()->Name() != "ShirtPlace") continue;
        wearsShirt = part->GetGameObject()->GetComponent<engine::Image>()->GetSprite() ==
                     KDItemDragHandler::PlacedSprite("Shirt", "Shirt3");
    }
    EXPECT_TRUE(wearsShirt);
    EXPECT_EQ(result->popupCanvas->SortingOrder(), DressUpTable::kProfile.resultSortingOrder);
}

TEST_F(DressUpSceneTest, APlaceHolderShowsOnlyTheChoiceNamedLikeThePlacedItem) {
    GameObject* target = GameObject::Create("BagPlace");
    auto* place = target->AddComponent<KDPlaceHolder>();
    for (const char* name : {"Bag1", "Bag2", "Bag3"}) {
        place->subItemList.emplace_back(GameObject::Create(name, target->GetTransform()));
    }
    place->OnItemPlaced("Bag2");
    EXPECT_FALSE(place->subItemList[0]->ActiveSelf());
    EXPECT_TRUE(place->subItemList[1]->ActiveSelf());
    EXPECT_FALSE(place->subItemList[2]->ActiveSelf());
    // Bag2 is still showing from the call before, so an unknown name has to hide it as well as
    // show nothing new.
    place->OnItemPlaced("Bag7");
    for (const auto& choice : place->subItemList) EXPECT_FALSE(choice->ActiveSelf()) << "no such choice: none shows";
}

TEST_F(DressUpSceneTest, TheHandsPathFollowsTheChosenKidAndACategoryUsedTwiceMovesItOnce) {
    Enter(kGirl);
    GameObject* host = GameObject::Create("Tutorial");
    auto* tutorial = host->AddComponent<KDTutorialController>();
    EXPECT_EQ(KDTutorialController::controller.Get(), tutorial);
    for (const char* name : {"ShirtPlace", "PantPlace", "HandbagPlace"}) {
        // Cutting the five letters of "Place" turns "ShirtPlace" into "Shirt", the category that
        // Target expects.
        tutorial->Girl_TutorialPlacements.emplace_back(
            Target(std::string(name).substr(0, std::string(name).size() - 5))->GetTransform());
    }
    // The boy's list gets a single entry, so a path of three can only have come from the girl's.
    tutorial->Boy_TutorialPlacements.emplace_back(host->GetTransform());
    tutorial->StartDragAnim();
    ASSERT_EQ(tutorial->placementPositionsSet.size(), 3u) << "the girl's targets";
    EXPECT_TRUE(tutorial->FirstTime);
    // The drops reach the tutorial by way of the game. The first takes the shirt off the path, 3
    // to 2, and the second finds it already used.
    Drop("Shirt", "Shirt1");
    Drop("Shirt", "Shirt2");
    ASSERT_EQ(tutorial->placementPositionsSet.size(), 2u) << "the shirt moved the path once";
    EXPECT_EQ(tutorial->placementPositionsSet.front().Get(), Target("Pant")->GetTransform());
    // Pant and Handbag take the path from 2 to 0, and Footwear then meets an empty path.
    tutorial->ChangeTutorialPath("Pant");
    tutorial->ChangeTutorialPath("Handbag");
    tutorial->ChangeTutorialPath("Footwear");
    EXPECT_TRUE(tutorial->placementPositionsSet.empty()) << "an empty path loses nothing more";
    tutorial->StartDragAnim();
    EXPECT_TRUE(tutorial->placementPositionsSet.empty()) << "filled only the first time";
}

}  // namespace
