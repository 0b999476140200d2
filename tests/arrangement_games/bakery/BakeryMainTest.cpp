// The bakery played by its drops on the simulated clock: the bowl count, the mixer, the pours of each tray,
// the oven's door and countdown, the decoration drops and the result beside the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/ItemDragHandler.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "activity_framework/state_machine/CreationStateController.h"
#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/BakeryItemDragHandler.h"
#include "arrangement_games/bakery/BakeryScene.h"
#include "arrangement_games/bakery/BakerySelectionPhase.h"
#include "arrangement_games/bakery/BakeryTable.h"
#include "arrangement_games/bakery/BowlIngredients.h"
#include "arrangement_games/bakery/CreationPhase.h"
#include "arrangement_games/bakery/DecorationPhase.h"
#include "arrangement_games/bakery/GameOverPhase.h"
#include "arrangement_games/bakery/Tray.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/activity_framework/GameSceneHooks.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::Core::Example::CreationPhase;
using com::Merrowin::Core::Example::GameOverPhase;
using com::Merrowin::Core::Example::ItemDragHandler;
using engine::GameObject;
using engine::Vector3;
using Table = BakeryTable;

// The fixture loads the bakery scene and plays it through its own handlers. A test usually calls
// Enter to choose a bake, drops things on their targets, and lets simulated time pass until the
// recipe reaches the next step. The helpers reach the scene through its live instances on each
// call, so they still work after a test loads the scene again.
class BakeryTest : public testsupport::ActivitySceneTest {
public:
    // Members are built before this body runs, so the game hooks and the log capture are already
    // in place when the scene loads. The scene has to be registered before Load can ask for it by
    // name.
    BakeryTest() {
        PopupTemplates::Register();
        RegisterScene(BakeryScene::kName, &BakeryScene::Build, {"MainMenu"});
        Load(BakeryScene::kName);
        Step(2);
    }

    // Picks the bake and waits out the picker's pulse.
    void Enter(int bake) {
        // This is set first because Kitchen and FillTheBowl use it as their index.
        bake_ = bake;
        GameObject::FindObjectOfType<com::Merrowin::Bakery::BakerySelectionPhase>()->OnItemSelected(bake);
        Seconds(1.6);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_EQ(Running(), "Bowl Ingredients");
    }
    // The search starts at the chosen bake's own arrangement, so the same name can give a
    // different object for each bake. A path such as "Bowl/CakeTray" reaches a nested child, and
    // an unknown name gives null.
    GameObject* Kitchen(const std::string& name) const {
        engine::Transform* found =
            CreationPhase::Instance->ingredientArrangements[static_cast<std::size_t>(bake_)]->GetTransform()->Find(
                name);
        return found ? found->GetGameObject() : nullptr;
    }
    // The running recipe step's name.
    std::string Running() const {
        // Without a controller or a current state the result is an empty string, which matches no
        // step name the tests wait for.
        const auto* machine = CreationPhase::Instance->creationStateController.Get();
        return machine && machine->CurrentState() ? machine->CurrentState()->stateName : std::string();
    }
    // The seconds until the recipe reaches `step`, in steps of 50 ms; -1 when it is not there within `limit`.
    double SecondsUntil(const std::string& step, double limit = 20) {
        // The step is checked before any waiting, so one that is already running gives 0. The
        // clock really advances here, so back-to-back calls each measure one step's length. The
        // result can be up to one tick late, which the 0.1 tolerances in the tests allow for.
        for (double waited = 0; waited <= limit; waited += kTick) {
            if (Running() == step) return waited;
            Seconds(kTick);
        }
        return -1;
    }
    static constexpr double kTick = 0.05;

    // The thing let go `offset` world units from its target.
    void Drop(GameObject* carried, Vector3 offset = {}) {
        // Only the release is played: the thing is placed relative to the handler's first snap
        // position and then let go. The position must be set before OnPointerUp, which judges the
        // drop by it.
        auto* handler = carried->GetComponent<ItemDragHandler>();
        ASSERT_NE(handler, nullptr) << carried->Name();
        carried->GetTransform()->SetPosition(handler->snapPositions.front()->GetTransform()->Position() + offset);
        handler->OnPointerUp(carried);
    }
    // No time passes between these drops, so all the ingredients land at the same simulated
    // moment.
    void FillTheBowl() {
        for (const Table::Ingredient& ingredient : Table::kBakes[static_cast<std::size_t>(bake_)].ingredients)
            Drop(Kitchen(ingredient.name));
    }
    BakeryGameController* Baker() const { return BakeryGameController::instance.Get(); }

    // The games' calls, as the app registers them.
    testsupport::GameSceneHooks gameHooks;
    // Index of the chosen bake, used for both the recipe table and the scene's arrangements: 0 is
    // the cake, 1 the cupcakes, 2 the cookies.
    int bake_ = 0;
    testsupport::LogCapture log;
};

TEST_F(BakeryTest, TheCakeIsMadeStepByStepOnTheClock) {
    Enter(0);
    // The bowl moves on about 2.2 s after its last ingredient; the ones before only move the hint on.
    for (const char* name : {"Flour", "Eggs", "Milk"}) Drop(Kitchen(name));
    // Three seconds is longer than the 2.2 s move-on, so a bowl satisfied by three ingredients
    // would already have left this step.
    Seconds(3);
    EXPECT_EQ(Running(), "Bowl Ingredients");
    EXPECT_FALSE(Kitchen("Flour")->ActiveSelf());
    Drop(Kitchen("Butter"));
    EXPECT_NEAR(SecondsUntil("Hand Blender"), 2.2, 0.1);
    // The contents are compared in order, so they must follow the order of the drops.
    EXPECT_EQ(Baker()->bowlContents, (std::vector<std::string>{"Flour", "Eggs", "Milk", "Butter"}));
    // Five seconds of mixing, then the cake tin's one pour moves on 3.6 s after it began.
    EXPECT_NEAR(SecondsUntil("CakeTray"), 5.0, 0.1);
    EXPECT_NEAR(SecondsUntil("Bowl"), 3.6, 0.1);
    // The oven's door opens about 3 s after the tin moved aside.
    GameObject* open = Kitchen("Microwave")->GetTransform()->Find("OpenDoor")->GetGameObject();
    // The two waits bracket the opening: still shut at about 2.85 s, open by about 3.15 s.
    Seconds(2.85);
    EXPECT_FALSE(open->ActiveSelf());
    Seconds(0.3);
    EXPECT_TRUE(open->ActiveSelf());
    // A drop exactly two units off misses; closer goes in, and the oven starts 1.5 s later.
    GameObject* tin = Kitchen("Bowl");
    Drop(tin, {2.0f, 0, 0});
    // A hit would start the oven after 1.5 s, so two seconds without a change proves the miss.
    Seconds(2);
    EXPECT_EQ(Running(), "Bowl");
    EXPECT_TRUE(tin->ActiveSelf());
    // This point is about 2.81 units away in a straight line yet still counts as a hit, so the
    // limit of two applies to each axis separately.
    Drop(tin, {1.99f, -1.99f, 0});
    // No time has passed since the drop, so the door must close within the drop itself.
    EXPECT_FALSE(open->ActiveSelf());
    EXPECT_NEAR(SecondsUntil("Microwave"), 1.5, 0.1);
    // The countdown shows 10 to 0, a second each, and moves on a second after "0".
    const engine::Text* number = Baker()->countDownTimerText->GetComponentInChildren<engine::Text>(true);
    std::vector<std::string> shown;
    // Half a second in, each reading falls midway between two changes of the number. The eleven
    // readings come at about 0.5 to 10.5 s, and the loop ends near 11.5 s, just after the step
    // moves on at 11 s.
    Seconds(0.5);
    for (int tick = 0; tick <= 10; ++tick) {
        shown.push_back(number->GetText());
        EXPECT_EQ(Running(), "Microwave") << tick;
        Seconds(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(Running(), "Final Item");
    EXPECT_FALSE(Baker()->countDownTimerText->ActiveSelf());
    EXPECT_TRUE(CreationPhase::Instance->confiteeEffect->ActiveSelf());
    Seconds(3.1);
    EXPECT_FALSE(CreationPhase::Instance->confiteeEffect->ActiveSelf());
}

TEST_F(BakeryTest, IngredientsDroppedQuicklyMoveTheRecipeOnOnce) {
    Enter(0);
    FillTheBowl();
    EXPECT_NEAR(SecondsUntil("Hand Blender"), 2.2, 0.1);
    // Mixing lasts five seconds, so the mixer must still be running after one. A second move-on
    // from the same burst of drops would have skipped past it.
    Seconds(1);
    EXPECT_EQ(Running(), "Hand Blender");
}

TEST_F(BakeryTest, TheCupcakeTrayTakesFourPoursTheCookiesTwoTheCakeOne) {
    struct Case {
        int bake;
        const char* tray;
        int pours;
        double movesOnAfter;
    };
    const auto& p = Table::kProfile;
    // The expected times are built from the profile, so they follow its tuning. Cupcakes and
    // cookies add one pourSeconds for each pour; the cake's single pour adds none.
    const Case cases[] = {
        {0, "CakeTray", 1, p.pourStartSeconds + p.trayMoveOnSeconds},
        {1, "CupCakeTray", 4, p.pourStartSeconds + 4 * p.pourSeconds + p.trayMoveOnSeconds},
        {2, "CookieTray", 2, p.pourStartSeconds + 2 * p.pourSeconds + p.trayMoveOnSeconds},
    };
    for (const Case& c : cases) {
        Load(BakeryScene::kName);
        ActivitySceneTest::Step(2);
        Enter(c.bake);
        FillTheBowl();
        // SecondsUntil gives -1 when the step is never reached, which fails this check.
        ASSERT_GE(SecondsUntil(c.tray), 0) << c.tray;
        GameObject* trayObject = Kitchen(std::string("Bowl/") + c.tray);
        ASSERT_NE(trayObject, nullptr) << c.tray;
        const auto* tray = trayObject->GetComponent<Tray>();
        EXPECT_NEAR(SecondsUntil("Bowl"), c.movesOnAfter, 0.1) << c.tray;
        // Cookies have a counter of their own, and the cake's pour is not counted at all, so its
        // expected count is 0.
        const int counted = c.bake == 2 ? tray->CookieAnimCounter : tray->BatterAnimCounter;
        EXPECT_EQ(counted, c.bake == 0 ? 0 : c.pours) << c.tray;
        const auto& filled = c.bake == 2 ? tray->CookieBatterObjects : tray->CupCakeBatterObjects;
        for (const auto& cup : filled) EXPECT_TRUE(cup->ActiveSelf()) << c.tray << " " << cup->Name();
        if (c.bake == 0) {
            EXPECT_TRUE(tray->enableObjects.front()->ActiveSelf());
        }
    }
}

TEST_F(BakeryTest, ABowlStepThatNeedsNothingIsMendedWhenTheRecipeIsChecked) {
    GameObject* holder = GameObject::Create("Recipe");
    auto* empty = GameObject::Create("Bowl Ingredients", holder->GetTransform())->AddComponent<BowlIngredients>();
    auto* full = GameObject::Create("Second Bowl", holder->GetTransform())->AddComponent<BowlIngredients>();
    full->ingredientCount = 2;
    // The return value is the number of steps mended: one of the two here, as the step that
    // already needs 2 is left alone.
    EXPECT_EQ(BowlIngredients::CheckRecipe({empty, full}), 1);
    EXPECT_EQ(empty->ingredientCount, 1);
    EXPECT_EQ(full->ingredientCount, 2);
    EXPECT_TRUE(log.Contains("needs one instead"));
    // A second bowl step counts its own drops: the count starts again when it begins.
    Enter(0);
    // A leftover count makes the reset visible; the total below then comes from the step's own
    // ingredientCount of 2.
    Baker()->bowlIngredientsCounts = 3;
    full->OnStateStart();
    EXPECT_EQ(Baker()->bowlIngredientsCounts, 0);
    EXPECT_EQ(Baker()->totalBowlIngredientsCounts, 2);
}

TEST_F(BakeryTest, DecorationsLandOnTheirSpotAndAStrangerMissesAfterAHit) {
    Enter(0);
    auto* game = Baker();
    // This goes straight to decorating without playing the recipe.
    game->ActivateNextPhase();
    Step(2);
    auto* handler = GameObject::FindObjectOfType<BakeryItemDragHandler>(true);
    ASSERT_NE(handler, nullptr);
    handler->snapPositions =
        GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true)->ChosenTargets();
    GameObject* cream = nullptr;
    for (const auto& target : handler->snapPositions)
        if (target->Name() == "Cream Spot") cream = target.Get();
    ASSERT_NE(cream, nullptr);
    // Each copy is let go exactly on the cream spot, so distance can't cause a miss and only the
    // category decides.
    const auto drop = [&](const std::string& category, const std::string& item) {
        GameObject* copy = GameObject::Create(item, cream->GetTransform()->Parent());
        auto* dragged = copy->AddComponent<DraggableItem>();
        dragged->optionName = category;
        dragged->itemName = item;
        dragged->m_sprite = copy->AddComponent<engine::Image>();
        copy->GetTransform()->SetPosition(cream->GetTransform()->Position());
        handler->OnPointerUp(copy);
        ActivitySceneTest::Step();
    };
    drop("Cream", "Chocolate Cream");
    const auto* spot = cream->GetComponent<engine::Image>();
    EXPECT_EQ(spot->GetColor(), BakeryGameController::ChangeColorForCream("Chocolate Cream"));
    EXPECT_TRUE(cream->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()->itemPlaced);
    drop("Cream", "Vanilla Cream");
    // The second cream recolours the spot, but its category is still listed only once.
    EXPECT_EQ(game->decorations, std::vector<std::string>{"Cream"});
    // The item name is the same as in the last hit, so the category alone makes this a miss.
    drop("Sprinkles", "Vanilla Cream");
    EXPECT_EQ(game->shakeObj.Get(), game->decoPhaseShakeObj.Get());
    EXPECT_EQ(game->decorations, std::vector<std::string>{"Cream"});
    EXPECT_EQ(spot->GetColor(), engine::Color::White()) << "the miss leaves the last cream as it was";
}

TEST_F(BakeryTest, TheResultStandsBesideThePopupAndItsExitGoesToTheMenu) {
    struct Case {
        int bake;
        Vector3 position;
        float scale;
    };
    const Case cases[] = {{0, {-10, -40, 0}, 1}, {1, {-17.1f, -22, 0}, 1.7f}, {2, {34, 37, 0}, 1.7f}};
    for (const Case& c : cases) {
        Load(BakeryScene::kName);
        ActivitySceneTest::Step(2);
        Enter(c.bake);
        Baker()->ActivateNextPhase();
        Step(2);
        GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::DecorationPhase>()->OnClick_Done();
        Seconds(1.5);
        const auto* result = GameObject::FindObjectOfType<GameOverPhase>();
        ASSERT_NE(result->ShownCopy(), nullptr) << c.bake;
        EXPECT_EQ(result->resultImage->LocalPosition(), c.position) << c.bake;
        EXPECT_EQ(result->ShownCopy()->GetTransform()->LocalScale(), (Vector3{c.scale, c.scale, c.scale})) << c.bake;
    }
    // The scene of the last case, the cookies, is still loaded here, so the exit is tried from a
    // finished game.
    GameObject::FindObjectOfType<GameOverPhase>()->OnExitClicked();
    Seconds(2);
    EXPECT_EQ(world.Service<engine::SceneManager>().ActiveSceneName(), "MainMenu");
}

TEST_F(BakeryTest, TheFirstEffectIsNeverTheFirstAndNoneRepeats) {
    auto* baker = Baker();
    // With a single effect there would be no other one to pick, so the rule needs at least two.
    ASSERT_GE(baker->effects.size(), 2u);
    const GameObject* last = baker->GetRandomEffect();
    EXPECT_NE(last, baker->effects.front().Get());
    // Only neighbouring picks are compared; an effect may return later. Forty draws make luck an
    // unlikely pass: with two effects, an even pick free to repeat would get through once in 2^40
    // runs.
    for (int n = 0; n < 40; ++n) {
        const GameObject* pick = baker->GetRandomEffect();
        EXPECT_NE(pick, last) << n;
        last = pick;
    }
}

}  // namespace
