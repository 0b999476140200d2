/*
 * Checks that the framework calls a scene's registered hooks while that scene is open and leaves
 * them alone in another. A table pairs each hook with the smallest framework step that should
 * reach it; one test goes through the table, arming a hook, opening its scene, taking the step and
 * then repeating the step elsewhere. A second test covers the registry itself: collecting hooks
 * under one name, finding the active entry and clearing. Hooks are shared state, so they are
 * cleared before each row and after each test.
 */
#include "activity_framework/SceneHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/ItemDragHandler.h"
#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "activity_framework/drag_drop/PointerWorld.h"
#include "activity_framework/game_menus/CommonLockableController.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/game_menus/SubMenuHolder.h"
#include "activity_framework/selection_intro/ZephynMove.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::BakeryArrangement::MenuItemHolder;
using com::Merrowin::BakeryArrangement::SubMenuHolder;
using com::Merrowin::Core::GameHUDManager;
using com::Merrowin::Core::SceneHooks;
using com::Merrowin::Core::Example::ItemDragHandler;
using com::Merrowin::Core::Example::ItemDragHandler2;

constexpr const char* kGameScene = "GameWithHooks";
constexpr const char* kOtherScene = "GameWithout";

class SceneHooksTest : public testsupport::FoundationTest {
public:
    // Hooks outlive the fixture unless cleared, and those armed here refer to a counter local to
    // the test.
    ~SceneHooksTest() override { SceneHooks::Clear(); }

    void Open(const std::string& scene) {
        // The builder is empty, so the scene brings no overlay, menu or items of its own and the
        // step works on what it makes itself.
        engine::SceneRegistry::Register(scene, [] {});
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step();
    }
    static engine::GameObject* Make(const char* name) { return engine::GameObject::Create(name); }
    // An object at the finger's place in the world, where drops land.
    static engine::GameObject* AtFinger(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Placing an item and its target at the same pointer position leaves no distance between
        // them, so the drop does not depend on a snap radius.
        object->GetTransform()->SetPosition(com::Merrowin::Utils::PointerWorld::Point());
        return object;
    }
};

// One kind of hook: `arm` sets a hook that counts its calls on a scene's entry; `run` builds, in the open
// scene, what the framework step needs and takes the step.
struct HookKind {
    // Used only in the failure messages, to tell which row of the table went wrong.
    const char* name;
    const char* scene;
    // The hook stores a reference to `calls`, so the counter has to outlive each call of the hook;
    // the test declares it outside its loop for that reason.
    std::function<void(SceneHooks::Hooks& hooks, int& calls)> arm;
    // Runs twice per row, once with the hook and once in a scene without it, so it must build
    // everything afresh and work without a hook.
    std::function<void(SceneHooksTest& test)> run;
};

GameHUDManager* Overlay() { return SceneHooksTest::Make("Overlay")->AddComponent<GameHUDManager>(); }

// The menu is given no categories, so a single reported use is enough to complete it. The delay
// and completion rows both rely on this.
CommonLockableController* CompleteMenu() {
    Overlay();
    auto* menu = SceneHooksTest::Make("Menu")->AddComponent<CommonLockableController>();
    menu->OnItemUsed("the last category");
    return menu;
}

// Picks an ingredient up and lets it go at the same place. With a target, a bowl lies right under
// it; without one, snapPositions stays empty and nothing can catch it. The three ingredient rows
// share this: pick-up and release use the miss, placement uses the hit.
void DropIngredient(bool onTarget) {
    auto* handler = SceneHooksTest::Make("Ingredients")->AddComponent<ItemDragHandler>();
    engine::GameObject* ingredient = SceneHooksTest::AtFinger("Sugar");
    if (onTarget) handler->snapPositions = {SceneHooksTest::AtFinger("Bowl")};
    handler->OnPointerDown(ingredient);
    handler->OnPointerUp(ingredient);
}

// Sends only the release, because both decoration hooks, placed and missed, are expected from
// OnPointerUp. The copy carries the option "Topping", and the target's name begins with the same
// word.
void DropDecoration(bool onTarget) {
    auto* handler = SceneHooksTest::Make("Decorations")->AddComponent<ItemDragHandler2>();
    engine::GameObject* copy = SceneHooksTest::AtFinger("Sprinkles");
    copy->AddComponent<DraggableItem>()->optionName = "Topping";
    if (onTarget) handler->snapPositions = {SceneHooksTest::AtFinger("Topping Spot")};
    handler->OnPointerUp(copy);
}

// Each row must cause exactly one call of its hook. To cover another hook, add a row whose step
// reaches it once and finishes before `run` returns, since the test counts straight afterwards.
const HookKind kHookKinds[] = {
    {"the overlay's back", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) {
         hooks.back = [&calls] {
             ++calls;
             return true;
         };
     },
     [](SceneHooksTest&) { Overlay()->OnBackButtonClicked(); }},
    {"the overlay's Done press", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) { hooks.donePressed = [&calls] { ++calls; }; },
     [](SceneHooksTest&) { Overlay()->OnDoneButtonClicked(); }},
    {"the overlay's Done completion", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) { hooks.doneCompleted = [&calls](GameHUDManager&) { ++calls; }; },
     [](SceneHooksTest&) { Overlay()->OnDoneClicked(); }},
    {"the tutorial check", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) { hooks.tutorialRequested = [&calls] { ++calls; }; },
     [](SceneHooksTest&) {
         engine::GameObject* root = SceneHooksTest::Make("Game");
         // The tracker is added and switched to enabled before the controller makes its check, so
         // the check finds tutorials allowed.
         root->AddComponent<ActivityTrackerManager>()->IsTutorialEnabled = true;
         root->AddComponent<TutorialController>()->CheckTutorial();
     }},
    {"the guided menu's Done delay", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) {
         // No frame is stepped after the menu completes, so the delay has to be asked for during
         // the completion itself, not when the wait is over.
         hooks.doneOfferDelay = [&calls] {
             ++calls;
             return 0.0;
         };
     },
     [](SceneHooksTest&) { CompleteMenu(); }},
    {"the guided menu's completion", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) {
         hooks.menuCompleted = [&calls](CommonLockableController&) { ++calls; };
     },
     [](SceneHooksTest&) { CompleteMenu(); }},
    {"the guided menu's Done offer", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) {
         hooks.offerDone = [&calls](CommonLockableController&) {
             ++calls;
             return false;
         };
     },
     [](SceneHooksTest&) {
         Overlay()->doneButtonEnabled = false;
         // Asks for the Done offer directly, without completing a menu first, so this row does not
         // depend on the delay covered above.
         SceneHooksTest::Make("Menu")->AddComponent<CommonLockableController>()->SetDoneButton();
     }},
    {"the category click", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) {
         hooks.categoryClicked = [&calls] {
             ++calls;
             return false;
         };
     },
     [](SceneHooksTest&) { SceneHooksTest::Make("Category")->AddComponent<MenuItemHolder>()->OnMenuItemClick(); }},
    {"the dragged copy's disable", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) { hooks.copyDisabled = [&calls](const std::string&) { ++calls; }; },
     [](SceneHooksTest&) {
         engine::GameObject* copy = SceneHooksTest::Make("Sponge");
         copy->AddComponent<DraggableItem>();
         // The hook is reached through the object being switched off; nothing calls it by name
         // here.
         copy->SetActive(false);
     }},
    {"the sub-menu fill's tint", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) {
         // Two rows arm the tint hook, one for each place that asks for it. This one answers with
         // a colour and the other with none, so both kinds of answer are met.
         hooks.itemTint = [&calls](const std::string&) -> std::optional<engine::Color> {
             ++calls;
             return engine::Color::White();
         };
     },
     [](SceneHooksTest&) {
         engine::GameObject* button = SceneHooksTest::Make("Item");
         auto* holder = button->AddComponent<SubMenuHolder>();
         // The image is set before the fill, so the colour returned by the hook has something to
         // be applied to.
         holder->objectImage = button->AddComponent<engine::Image>();
         holder->SetSubMenuView("Cream", nullptr, "Topping");
     }},
    {"the dragged copy's tint", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) {
         hooks.itemTint = [&calls](const std::string&) -> std::optional<engine::Color> {
             ++calls;
             return std::nullopt;
         };
     },
     [](SceneHooksTest&) {
         // The names come in another order than in SetSubMenuView: here "Topping" stands before
         // "Cream", there "Cream" comes first and "Topping" last.
         SceneHooksTest::Make("Copy")->AddComponent<DraggableItem>()->SetView(nullptr, "Topping", "Cream");
     }},
    {"the ingredient's pick-up", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) { hooks.ingredientTaken = [&calls](engine::Component&) { ++calls; }; },
     [](SceneHooksTest&) { DropIngredient(false); }},
    {"the ingredient's drop on its target", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) { hooks.ingredientPlaced = [&calls](engine::GameObject&) { ++calls; }; },
     [](SceneHooksTest&) { DropIngredient(true); }},
    {"the ingredient's release", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) { hooks.ingredientReleased = [&calls] { ++calls; }; },
     [](SceneHooksTest&) { DropIngredient(false); }},
    {"the decoration's drop on its target", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) {
         hooks.decorationPlaced = [&calls](DraggableItem&, engine::GameObject&) { ++calls; };
     },
     [](SceneHooksTest&) { DropDecoration(true); }},
    {"the decoration's miss", kGameScene,
     [](SceneHooks::Hooks& hooks, int& calls) { hooks.decorationMissed = [&calls] { ++calls; }; },
     [](SceneHooksTest&) { DropDecoration(false); }},
    // The intro enables a home control only in the baby phone's scene.
    {"the selection intro's home control", "BabyPhoneMain",
     [](SceneHooks::Hooks& hooks, int& calls) {
         // Returns no control, so the intro also has to get through a hook that has nothing to
         // offer.
         hooks.homeControl = [&calls]() -> engine::GameObject* {
             ++calls;
             return nullptr;
         };
     },
     [](SceneHooksTest& test) {
         SceneHooksTest::Make("Selection")->AddComponent<ZephynMove>();
         // The intro asks for the control only after its delay, so the clock is run half a second
         // past it. This is the one row that needs the fixture, for its time.
         test.Seconds(ZephynMove::kBabyPhoneHomeDelay + 0.5);
     }},
};

TEST_F(SceneHooksTest, TheFrameworkCallsAGamesHookInItsSceneAndNoneInAnother) {
    int calls = 0;
    for (const HookKind& kind : kHookKinds) {
        calls = 0;
        // Drops the previous row's hook before arming the next, so a count can come only from the
        // hook under test.
        SceneHooks::Clear();
        kind.arm(SceneHooks::For(kind.scene), calls);

        Open(kind.scene);
        kind.run(*this);
        EXPECT_EQ(calls, 1) << kind.name << " in " << kind.scene;

        Open(kOtherScene);
        // Zeroed after the load and not before it: objects of the first scene may still call the
        // hook as they go, such as the dragged copy's disable, and that must not count against the
        // other scene.
        calls = 0;
        kind.run(*this);
        EXPECT_EQ(calls, 0) << kind.name << " in another scene";
    }
}

TEST_F(SceneHooksTest, AnEntryCollectsTheHooksOfItsGameAndIsForgottenWhenCleared) {
    SceneHooks::For(kGameScene).donePressed = [] {};
    // Asking for the same scene again returns the same entry, so this assignment fills a second
    // field and leaves donePressed in place.
    SceneHooks::For(kGameScene).back = [] { return false; };
    const SceneHooks::Hooks* hooks = SceneHooks::Find(kGameScene);
    ASSERT_NE(hooks, nullptr);
    EXPECT_TRUE(hooks->donePressed && hooks->back) << "a second game's hooks join the first's";
    // Looking a scene up does not create an entry, unlike asking for one with For.
    EXPECT_EQ(SceneHooks::Find(kOtherScene), nullptr);

    Open(kGameScene);
    // The active entry follows the open scene's name. The pointer is compared while the entry
    // exists and is not used after Clear.
    EXPECT_EQ(SceneHooks::Active(), hooks);
    SceneHooks::Clear();
    EXPECT_EQ(SceneHooks::Find(kGameScene), nullptr);
    // The game scene is still open here, so it is the missing entry that makes this null, not a
    // change of scene.
    EXPECT_EQ(SceneHooks::Active(), nullptr);
}

}  // namespace
