// The cook played on the simulated clock: the drop square around a layer, the clips by dish, the steam
// and the burger's one-time assembly, Done and the served dish's place.
#include <gtest/gtest.h>

#include <string>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "arrangement_games/pizza_burger_pasta/BurgerAnim.h"
#include "arrangement_games/pizza_burger_pasta/BurgerAnimations.h"
#include "arrangement_games/pizza_burger_pasta/PBPGameController.h"
#include "arrangement_games/pizza_burger_pasta/PBPItemDragHandler.h"
#include "arrangement_games/pizza_burger_pasta/PBPMenuController.h"
#include "arrangement_games/pizza_burger_pasta/PBPScene.h"
#include "arrangement_games/pizza_burger_pasta/PBPResultPhase.h"
#include "arrangement_games/pizza_burger_pasta/PBPSelectionPhase.h"
#include "arrangement_games/pizza_burger_pasta/PBPTable.h"
#include "arrangement_games/pizza_burger_pasta/PastaAnimations.h"
#include "arrangement_games/pizza_burger_pasta/PizzaAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using engine::GameObject;
using engine::Vector3;

// The cook scene is built for real, and the drops are handed to a drag handler on a probe under
// the chosen dish, so their places and moments are exact. A test that loads the scene again must
// call Enter again, since that refreshes the pointers to the controller, the handler and the menu.
class PBPMainTest : public testsupport::ActivitySceneTest {
public:
    PBPMainTest() {
        engine::Log::SetAppLogEnabled(true);
        // The hooks go in before the scene is loaded, so they are there for its first load.
        PBPGameController::RegisterSceneHooks();
        RegisterScene(PBPScene::kName, &PBPScene::Build, {"MainMenu"});
        Load(PBPScene::kName);
        Step(2);
    }
    ~PBPMainTest() override {
        // The hooks are kept statically and would outlive this fixture, so they are cleared for
        // the tests that follow.
        com::Merrowin::Core::SceneHooks::Clear();
        engine::Log::SetAppLogEnabled(false);
    }

    // Picks the dish and waits out the pulse; a drag handler like a sub-menu button's takes the drops.
    void Enter(int dish) {
        // The dish is given to the selection phase directly; the wait then covers the pulse and
        // the change to the cooking phase.
        GameObject::FindObjectOfType<PBPSelectionPhase>()->OnItemSelected(dish);
        Seconds(1.3);
        cook = PBPGameController::instance.Get();
        ASSERT_NE(cook, nullptr);
        ASSERT_EQ(cook->SelectedItemId(), dish);
        // The probe below hangs under the chosen dish, so the dish must exist and be showing;
        // under an inactive parent the handler would not be active either.
        ASSERT_TRUE(cook->ChosenDish() && cook->ChosenDish()->ActiveInHierarchy());
        GameObject* probe = GameObject::Create("Probe", cook->ChosenDish()->GetTransform());
        probe->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        handler = probe->AddComponent<PBPItemDragHandler>();
        handler->snapPositions =
            GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true)->ChosenTargets();
        menu = GameObject::FindObjectOfType<PBPMenuController>();
        Step();
    }
    // A layer's object has the name of its category. Null means that the dish shown has no such
    // layer.
    GameObject* Target(const std::string& name) const {
        for (const auto& target : handler->snapPositions) {
            if (target && target->Name() == name) return target.Get();
        }
        return nullptr;
    }
    void Drop(const std::string& category, const std::string& item, GameObject& target, Vector3 offset = {}) {
        // The copy carries the item in its object name and the category in `optionName`, which is
        // all the handler has to go by.
        GameObject* copy = GameObject::Create(item, cook->ChosenDish()->GetTransform());
        copy->AddComponent<DraggableItem>()->optionName = category;
        copy->GetTransform()->SetPosition(target.GetTransform()->Position() + offset);
        handler->OnPointerUp(copy);
        Step();
    }

    // Whether the category after `n` has opened, which the menu does once category `n` is used.
    bool NextOpen(std::size_t n) const { return menu->menuItemHolders.at(n + 1)->MenuButton()->Interactable(); }
    // Every category of the dish used with its first item, so the menu offers Done.
    void Garnish(int dish) {
        // The names come from the table, so the tests follow a change of the menu. The first item
        // of each category is dropped exactly on its layer, in the order in which the menu opens
        // them.
        for (const PBPTable::Category& category : PBPTable::kDishes[static_cast<std::size_t>(dish)].categories) {
            Drop(category.name, category.items[0].name, *Target(category.name));
        }
    }
    // The button is reached through the HUD and not by name, so it can be asked about while it is
    // hidden.
    GameObject* Done() const { return com::Merrowin::Core::GameHUDManager::SP->doneButton.Get(); }
    engine::Animator* AnimatorOf(const std::string& layer) const {
        GameObject* target = Target(layer);
        return target ? target->GetComponent<engine::Animator>() : nullptr;
    }

    PBPGameController* cook = nullptr;
    PBPItemDragHandler* handler = nullptr;
    PBPMenuController* menu = nullptr;
    testsupport::LogCapture log;
};

TEST_F(PBPMainTest, TappingTheFirstCategoryOpensItsItems) {
    Enter(0);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->menuItemHolders.empty());
    auto* first = menu->menuItemHolders.front().Get();
    Tap(*first->GetGameObject());
    Seconds(1.6);
    // The search would find a closed panel too, so finding it proves nothing; being active in the
    // hierarchy does.
    auto* panel = GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true);
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
}

TEST_F(PBPMainTest, ADropSticksOnlyStrictlyInsideTheSquareOfTwoPointEightUnits) {
    Enter(0);
    GameObject* sauce = Target("Sauce");
    ASSERT_NE(sauce, nullptr);
    auto* image = sauce->GetComponent<engine::Image>();
    // The untouched picture is kept, so each case can start from a bare layer.
    const engine::SpritePtr empty = image->GetSprite();
    struct Case {
        Vector3 offset;
        bool sticks;
    };
    // Both x and y must be less than 2.8 away, and 2.8 itself is out. The corner at 2.79 on both
    // axes sticks though it is about 3.9 units from the centre, so the area is a square and not a
    // circle. The last row shows that z is left out.
    const Case kCases[] = {
        {{2.79f, 2.79f, 0}, true}, {{2.8f, 0, 0}, false},      {{0, -2.8f, 0}, false},
        {{-2.79f, 0, 0}, true},    {{2.79f, 2.81f, 0}, false}, {{0, 0, 50}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        image->SetSprite(empty);
        Drop("Sauce", "Green", *sauce, c.offset);
        EXPECT_EQ(image->GetSprite() == PBPItemDragHandler::PlacedSprite("Green"), c.sticks);
    }
    // Comparing floats exactly is fine here, as both sides hold the same constant and nothing is
    // computed.
    EXPECT_EQ(PBPTable::kProfile.dropDistance, 2.8f);
}

TEST_F(PBPMainTest, AHitWithoutAPlacedPictureBurstsButChangesNothingAndCountsNoCategory) {
    Enter(0);
    GameObject* sauce = Target("Sauce");
    const engine::SpritePtr empty = sauce->GetComponent<engine::Image>()->GetSprite();
    // The celebration is added as a child of the layer, so the number of children shows when it
    // comes and goes.
    const std::size_t before = sauce->GetTransform()->Children().size();
    // The category and the place are right, but the item has no placed picture, so the drop is a
    // hit that changes nothing.
    Drop("Sauce", "Purple", *sauce);
    EXPECT_EQ(sauce->GetComponent<engine::Image>()->GetSprite(), empty);
    EXPECT_FALSE(NextOpen(0)) << "the vegetables stay locked";
    EXPECT_EQ(sauce->GetTransform()->Children().size(), before + 1) << "the celebration plays on the layer";
    // The effect lasts two seconds; the extra 0.1 s carries the clock past its removal.
    Seconds(2.1);
    EXPECT_EQ(sauce->GetTransform()->Children().size(), before) << "and goes after two seconds";

    // The same layer then takes an item that has a picture, so the failed drop did not use it up.
    Drop("Sauce", "Red", *sauce);
    EXPECT_NE(sauce->GetComponent<engine::Image>()->GetSprite(), empty);
    EXPECT_TRUE(NextOpen(0));
    EXPECT_EQ(GameObject::Find("Red"), nullptr) << "the dragged copy is gone";
}

TEST_F(PBPMainTest, ADropOfAnotherCategoryOrFarAwayShakesAndTheCopyGoesEitherWay) {
    Enter(1);
    GameObject* patty = Target("Patty");
    const engine::SpritePtr empty = patty->GetComponent<engine::Image>()->GetSprite();
    // The two drops fail for different reasons: the first is only half a unit from the patty but
    // of another category, the second has the right category but is 3 units away, beyond the limit
    // of 2.8.
    Drop("Cheese", "Chedder", *patty, {0, 0.5f, 0});
    Drop("Patty", "Veg Patty", *patty, {3, 0, 0});
    EXPECT_EQ(patty->GetComponent<engine::Image>()->GetSprite(), empty);
    EXPECT_EQ(GameObject::Find("Veg Patty"), nullptr);
    EXPECT_EQ(GameObject::Find("Chedder"), nullptr);
}

// Each dish plays its own clips; the clips meant for one dish do nothing on another, without harm.
TEST_F(PBPMainTest, ClipsPlayOnlyOnTheDishThatHasThem) {
    struct Case {
        int dish;
        const char* category;
        const char* item;
        const char* layer;
        const char* clip;  // nullptr: nothing plays
    };
    // The same item can have a clip on one dish and none on another: "Permesan" plays on dish 1
    // and does nothing on dish 0. The clip's name cannot be worked out from the item's, as
    // "Mozzrila" and "MozrilaPasthaAnimation" show, so the spellings here must stay as they are.
    const Case kCases[] = {
        {0, "Sauce", "Yellow", "Sauce", "YellowAnimation"},
        {0, "Vegetable", "Olives", "Vegetable", "OlivesAnimation"},
        {0, "Cheese", "Permesan", "Cheese", nullptr},
        {1, "Cheese", "Permesan", "Cheese", "PermesanAnimation"},
        {1, "Patty", "Nonveg Patty", "Patty", "NonvegPattyAnimation"},
        {2, "Cheese", "Mozzrila", "Cheese", "MozrilaPasthaAnimation"},
        {2, "Toppings", "Panner", "Toppings", "PanneerAnimation"},
        {2, "Sauce", "Green", "Sauce", "GreenAnimation"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.item) + " on dish " + std::to_string(c.dish));
        Load(PBPScene::kName);
        Step(2);
        // After the reload this also renews the fixture's pointers, which still lead to the scene
        // of the case before.
        Enter(c.dish);
        engine::Animator* animator = AnimatorOf(c.layer);
        ASSERT_NE(animator, nullptr);
        // The animators begin disabled, so being enabled after the drop is the sign that a clip
        // was played.
        EXPECT_FALSE(animator->Enabled()) << "the dish starts still";
        Drop(c.category, c.item, *Target(c.category));
        EXPECT_EQ(animator->Enabled(), c.clip != nullptr);
        if (c.clip) {
            EXPECT_TRUE(animator->IsInState(c.clip));
        }
    }
}

TEST_F(PBPMainTest, AnyDishClipsOnADishWithoutTheirComponentDoNothing) {
    Enter(0);
    // The burger's and the pasta's clips for any dish, with the pizza shown: no component, no crash.
    for (const char* item : {"Veg1", "Crispy Patty", "Mozzrilla", "Parmesan", "Corn", "Chicken-sausage"}) {
        SCOPED_TRACE(item);
        // The call gets an item's name and no dish, so it has to cope with clips whose player the
        // shown dish lacks.
        PBPItemDragHandler::PlayAnimations(item);
    }
    EXPECT_FALSE(AnimatorOf("Sauce")->Enabled());
    EXPECT_FALSE(AnimatorOf("Vegetable")->Enabled());
    // The table names the pasta's player even when asked for the pizza. It is the missing
    // component that makes the call do nothing, not the lookup; the two spellings below, by
    // contrast, find no player at all.
    EXPECT_EQ(PBPTable::AnimationFor(0, "Parmesan").player, PBPTable::Player::Pasta);
    EXPECT_EQ(PBPTable::AnimationFor(1, "Mozzrila").player, PBPTable::Player::None);
    EXPECT_EQ(PBPTable::AnimationFor(2, "Permesan").player, PBPTable::Player::None);
}

TEST_F(PBPMainTest, APizzaSteamsAndOffersDoneOneAndAHalfSecondsAfterTheMenusOffer) {
    Enter(0);
    Garnish(0);
    // The steam starts with the last category, well before Done is offered.
    EXPECT_TRUE(cook->PizzaSmokeEffect->ActiveSelf());
    EXPECT_FALSE(cook->PastaSmokeEffect->ActiveSelf());
    // The menu offers Done two seconds after the last category; the dish adds its own second and a half.
    Seconds(2.0 + 1.4);
    EXPECT_FALSE(Done()->ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(Done()->ActiveSelf());
    // Dish 0 goes through the same ending without setting the burger's flag.
    EXPECT_FALSE(cook->BurgerAnimIsPlayed);
}

TEST_F(PBPMainTest, TheBurgerAssemblesOncePerSceneAndItsTopBunLandsOnTheStack) {
    Enter(1);
    auto* burger = cook->ChosenDish()->GetComponent<BurgerAnim>();
    ASSERT_NE(burger, nullptr);
    // The bun's starting place is kept for the second round, where it is put back to show that
    // nothing moves it.
    const Vector3 bunStart = burger->topBun->Position();
    Garnish(1);
    // The menu's offer comes after two seconds, and for the burger it starts the assembly, so just
    // after it the flag and the smoke are on.
    Seconds(2.1);
    EXPECT_TRUE(cook->BurgerAnimIsPlayed);
    EXPECT_TRUE(burger->SmokeParticle->ActiveSelf());
    // By now the base has come down to its old place; the small tolerance allows for rounding in
    // the movement.
    Seconds(1.3);
    EXPECT_NEAR(burger->BurgerBase->GetTransform()->Position().y,
                burger->BurgerBaseOldPos->GetTransform()->Position().y, 1e-3f);
    EXPECT_FALSE(AnimatorOf("Patty")->Enabled()) << "the layers' clips are off once the bobbing starts";
    // The bun's flight takes `duration` seconds, so waiting that long again brings it to the end
    // of its path whatever the value is set to.
    Seconds(burger->duration);
    const Vector3 landed = burger->TopBunOldFinalPos->Position();
    EXPECT_NEAR(burger->topBun->Position().x, landed.x, 1e-3f);
    EXPECT_NEAR(burger->topBun->Position().y, landed.y, 1e-3f);
    EXPECT_TRUE(burger->SmokeAnimation->ActiveSelf());
    EXPECT_TRUE(Done()->ActiveSelf());

    // Back to the picker and the burger again: no second assembly, Done after the usual wait.
    cook->OpenSubMenu();
    // Done is still showing from the first round, so it is hidden by hand; otherwise the last
    // check would pass without a new offer.
    com::Merrowin::Core::GameHUDManager::SP->SetActiveDoneButton(false);
    Step(2);
    Enter(1);
    // The bun is put back at its start, so a second assembly would carry it away and be noticed.
    burger->topBun->SetPosition(bunStart);
    Garnish(1);
    // Without the assembly the burger waits as long as the other dishes, 3.5 s, and this is 0.1 s
    // more.
    Seconds(2.0 + 1.6);
    EXPECT_NEAR(burger->topBun->Position().x, bunStart.x, 1e-3f) << "the bun stays where it is";
    EXPECT_TRUE(Done()->ActiveSelf());
}

TEST_F(PBPMainTest, ThePathNeedsTwoWaypoints) {
    Enter(1);
    auto* burger = cook->ChosenDish()->GetComponent<BurgerAnim>();
    // One point gives no path to move along, so the call is expected to log its message and leave
    // the bun where it is.
    burger->waypoints.resize(1);
    const Vector3 at = burger->topBun->Position();
    // The movement is started directly, without filling the dish first, so nothing else moves the
    // bun meanwhile.
    burger->moveAnimation();
    Seconds(0.5);
    EXPECT_TRUE(log.Contains(BurgerAnim::kNoPath));
    EXPECT_EQ(burger->topBun->Position().x, at.x);
}

TEST_F(PBPMainTest, TheServedDishSitsByItsOwnPlaceAndSizeAndTheMenuCanvasGoesBehind) {
    struct Case {
        int dish;
        Vector3 at;
        float scale;
    };
    // The pizza keeps its full size at the centre, the burger is shrunk to 0.6 and set 1.2 units
    // to the left, and the pasta is shrunk but stays in the centre.
    const Case kCases[] = {{0, {0, 0, 0}, 1.0f}, {1, {-1.2f, 0, 0}, 0.6f}, {2, {0, 0, 0}, 0.6f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dish);
        Load(PBPScene::kName);
        Step(2);
        Enter(c.dish);
        Garnish(c.dish);
        // The burger needs longer because its assembly runs before Done is offered; for the others
        // 4 s is half a second more than the wait of 3.5 s.
        Seconds(c.dish == 1 ? 9.0 : 4.0);
        ASSERT_TRUE(Done()->ActiveSelf());
        cook->ShowResultScreen();
        Seconds(0.3);
        auto* result = GameObject::FindObjectOfType<PBPResultPhase>();
        ASSERT_NE(result, nullptr);
        // What the result shows is a copy of the dish, held in `placeholder`, and not the dish on
        // the counter, which is hidden.
        GameObject* copy = result->placeholder.Get();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetTransform()->Parent(), result->itemPos.Get());
        EXPECT_EQ(copy->GetTransform()->LocalPosition(), c.at);
        EXPECT_FLOAT_EQ(copy->GetTransform()->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(copy->GetTransform()->LocalScale().y, c.scale);
        // The menu's canvas is put behind while the result shows and brought back to 99 when the
        // phase ends. Without that second step it would stay behind the next picker.
        EXPECT_EQ(result->commonCanvas->SortingOrder(), -9);
        EXPECT_FALSE(cook->ChosenDish()->ActiveSelf()) << "the counter's dish is put away";
        // Ending the phase also lets go of the served copy, so the reference must be empty
        // afterwards.
        result->EndPhase();
        EXPECT_EQ(result->commonCanvas->SortingOrder(), 99);
        EXPECT_FALSE(result->placeholder);
    }
}

TEST_F(PBPMainTest, TheCelebrationAlternatesAndASingleOneIsAlwaysReturned) {
    Enter(0);
    // Two templates are needed for what follows: with the last one left out, a single choice
    // remains, so the draws alternate without any chance in them.
    ASSERT_EQ(cook->Effects.size(), 2u);
    auto previous = cook->GetRandomEffect();
    EXPECT_EQ(previous, cook->Effects[1]) << "the first draw leaves out the first template";
    for (int i = 0; i < 6; ++i) {
        auto next = cook->GetRandomEffect();
        EXPECT_NE(next, previous);
        previous = next;
    }
    // With one template, leaving out the last one drawn would leave nothing, so it is returned
    // again and again.
    cook->Effects.resize(1);
    EXPECT_EQ(cook->GetRandomEffect(), cook->Effects[0]);
    EXPECT_EQ(cook->GetRandomEffect(), cook->Effects[0]);
    cook->Effects.clear();
    // An empty list gives null and does not fail, so a caller has to be ready for no effect.
    EXPECT_EQ(cook->GetRandomEffect(), nullptr);
}

}  // namespace
