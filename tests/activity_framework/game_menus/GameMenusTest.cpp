/*
 * Plays the two-level game menu, where a category column opens a sub-menu whose items are dragged
 * onto targets, and checks which categories open next and when the Done button appears.
 * GameMenusTest loads the fixture as a named scene and drives it with taps and drags, reading
 * results from the scene's own objects and from a journal written by the drop code. LockOrderTest
 * and KidsRoomLockTest skip the dragging and report used categories straight to the menu, to check
 * the unlocking order alone. The scene name matters, since some rules differ from scene to scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixtureScene.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/MenuTutorialController.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/game_menus/CommonLockableController.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/game_menus/ScrollLockableMenuController.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/game_menus/SubMenuHolder.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "tests/activity_framework/GameSceneHooks.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::BakeryArrangement::MenuItemHolder;
using com::Merrowin::BakeryArrangement::SubMenuHolder;
using com::Merrowin::Core::GameHUDManager;

class GameMenusTest : public testsupport::FoundationTest {
public:
    // The games' calls, as the app registers them.
    testsupport::GameSceneHooks gameHooks;

    GameMenusTest() { world.Service<engine::EventSystem>(); }

    // Opens the fixture as the scene `name`, as the app opens a game scene.
    void Load(const char* name = "MenuFixture") { Load(name, MenuFixtureScene::Options{}); }
    void Load(const char* name, MenuFixtureScene::Options options) {
        // The options are captured by value because the registered builder can outlive this call.
        // Building fills the scene member, so its pointers are valid once the load has run.
        engine::SceneRegistry::Register(name, [this, options] { scene = MenuFixtureScene::Build(&journal, options); });
        world.Service<engine::SceneManager>().LoadScene(name);
        // Gives the load and the start-up of the new objects time to finish before a test touches
        // them.
        Step(10);
    }

    // Gives null for an unknown name. Most tests use the result unchecked, so they must name a
    // category the fixture has.
    MenuItemHolder* Category(const std::string& name) {
        for (auto* holder : engine::GameObject::FindObjectsOfType<MenuItemHolder>())
            if (holder->CategoryName() == name) return holder;
        return nullptr;
    }
    // A category counts as open when its button can be pressed. Names come in the order the search
    // returns the holders, and the tests compare against that order.
    std::vector<std::string> OpenCategories() {
        std::vector<std::string> open;
        for (auto* holder : engine::GameObject::FindObjectsOfType<MenuItemHolder>())
            if (holder->MenuButton()->Interactable()) open.push_back(holder->CategoryName());
        return open;
    }
    SubMenuHolder* SubItem(const std::string& name) {
        for (auto* holder : engine::GameObject::FindObjectsOfType<SubMenuHolder>())
            if (holder->ItemName() == name) return holder;
        return nullptr;
    }
    std::vector<std::string> SubItems() {
        std::vector<std::string> names;
        for (auto* holder : engine::GameObject::FindObjectsOfType<SubMenuHolder>()) names.push_back(holder->ItemName());
        return names;
    }
    engine::GameObject& TargetOf(std::size_t n) { return *scene.targets.at(n).Get(); }
    // ASSERT_NE leaves just this helper, so with an unknown item the test is marked as failed but
    // its next lines still run.
    void DragOnto(const std::string& item, engine::Vector2 to) {
        SubMenuHolder* holder = SubItem(item);
        ASSERT_NE(holder, nullptr) << item;
        Drag(*holder->GetGameObject(), to, 6);
        Step();
    }

    MenuFixtureScene::Journal journal;
    MenuFixtureScene::Built scene;
};

TEST_F(GameMenusTest, TheTwoLevelMenuIsPlayedByDragsToDone) {
    Load();
    EXPECT_EQ(OpenCategories(), std::vector<std::string>{"Fruit"});
    EXPECT_FLOAT_EQ(Category("Toys")->GetComponent<engine::CanvasGroup>()->Alpha(), MenuItemHolder::kLockedAlpha);

    Tap(*Category("Fruit")->GetGameObject());
    Step();
    ASSERT_TRUE(scene.subMenu->GetGameObject()->ActiveSelf());
    EXPECT_EQ(SubItems(), (std::vector<std::string>{"Apple", "Banana"}));

    // A drop far from the bowl misses: the board shakes and nothing opens.
    const engine::Vector3 boardHome = scene.board->GetTransform()->LocalPosition();
    // Banana belongs to Fruit and target 2 is the Pets basket. The drop handler measures against
    // the target of the item's own category, so landing on another one is a miss.
    DragOnto("Banana", CentreOf(TargetOf(2)));
    EXPECT_EQ(journal, std::vector<std::string>{"miss Banana"});
    bool shook = false;
    // Polls for up to six steps and accepts any position away from home, so the test does not
    // depend on the exact path of the shake.
    for (int n = 0; n < 6 && !shook; ++n, Step()) shook = scene.board->GetTransform()->LocalPosition() != boardHome;
    EXPECT_TRUE(shook);
    Step(30);
    EXPECT_EQ(scene.board->GetTransform()->LocalPosition(), boardHome);
    EXPECT_EQ(OpenCategories(), std::vector<std::string>{"Fruit"});
    // A missed copy is discarded as well, so no live one is left behind.
    EXPECT_EQ(DraggableItem::Live(), nullptr);

    // The right target this time: the journal notes the placement and the next category, Toys,
    // opens while Fruit stays open.
    DragOnto("Apple", CentreOf(TargetOf(0)));
    EXPECT_EQ(journal.back(), "Apple on Fruit Bowl");
    EXPECT_EQ(OpenCategories(), (std::vector<std::string>{"Fruit", "Toys"}));
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<DraggableItem>().empty());

    Tap(*Category("Toys")->GetGameObject());
    Step();
    DragOnto("Kite", CentreOf(TargetOf(1)));
    EXPECT_EQ(journal.back(), "Kite on Toys Shelf");
    EXPECT_EQ(OpenCategories(), (std::vector<std::string>{"Fruit", "Toys", "Pets"}));

    Tap(*Category("Pets")->GetGameObject());
    Step();
    EXPECT_TRUE(scene.subMenu->activeArrows);
    EXPECT_FALSE(scene.hud->doneButton->ActiveSelf());
    DragOnto("Fish", CentreOf(TargetOf(2)));
    EXPECT_EQ(journal.back(), "Fish on Pets Basket");
    // Done comes with a delay after the last category is used. It is still hidden after 1.5 s and
    // shown by 2.1 s, so the delay must end between the two.
    Seconds(1.5);
    EXPECT_FALSE(scene.hud->doneButton->ActiveSelf());
    Seconds(0.6);
    EXPECT_TRUE(scene.hud->doneButton->ActiveSelf());
}

TEST_F(GameMenusTest, ASecondPressRemovesTheFirstCopy) {
    Load();
    Tap(*Category("Fruit")->GetGameObject());
    Step();
    // Pressed and not released, so the copy it spawns is still in flight when the test looks at
    // it.
    Press(CentreOf(*SubItem("Apple")->GetGameObject()));
    Step();
    DraggableItem* first = DraggableItem::Live();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->Name(), "Apple");
    // The copy is named after the item, while optionName holds its category. The drop handler
    // needs both: one for the journal, the other to find the target and unlock the next category.
    EXPECT_EQ(first->optionName, "Fruit");
    // A second finger-down without the release in between, as a quick double press gives.
    SubItem("Banana")->OnButtonDown(SubItem("Banana")->GetGameObject());
    const auto copies = engine::GameObject::FindObjectsOfType<DraggableItem>();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front()->GetGameObject()->Name(), "Banana");
    // Lifts the finger that was pressed on Apple, so the next part of the test starts with no
    // press pending.
    Release(CentreOf(*SubItem("Apple")->GetGameObject()));
    Step();
    // Closing the sub-menu with a copy in flight takes the copy with it.
    SubItem("Apple")->OnButtonDown(SubItem("Apple")->GetGameObject());
    scene.subMenu->DisableSubPanel();
    Step();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<DraggableItem>().empty());
}

TEST_F(GameMenusTest, TappingTheOpenCategoryAgainClosesTheSubMenu) {
    Load();
    // Toys starts locked, so it is opened by hand; otherwise the later tap on it could not switch
    // the sub-menu.
    Category("Toys")->LockMenuItem(false);
    Tap(*Category("Fruit")->GetGameObject());
    Step();
    Tap(*Category("Fruit")->GetGameObject());
    Step();
    EXPECT_FALSE(scene.subMenu->GetGameObject()->ActiveSelf());
    Tap(*Category("Fruit")->GetGameObject());
    Step();
    // Tapping another category while the sub-menu is open refills it with that category's items
    // instead of closing it.
    Tap(*Category("Toys")->GetGameObject());
    Step();
    EXPECT_TRUE(scene.subMenu->GetGameObject()->ActiveSelf());
    EXPECT_EQ(SubItems(), (std::vector<std::string>{"Ball", "Kite"}));
    EXPECT_FALSE(scene.subMenu->activeArrows);
}

// Eight sub-items with three left free: which carry the rewarded-ad badge.
TEST_F(GameMenusTest, RewardBadgesFollowEveryGate) {
    Load();
    auto* rewards = engine::GameObject::Create("Rewards")->AddComponent<RewardAdJsonController>();
    // With a count of 3 the badge starts at index 4, so of the eight items Item4 to Item7 can
    // carry one.
    rewards->leftOptionItemsCount = 3;
    Step();
    // One row per situation: the gate values to set and the item indexes that should then carry a
    // badge.
    struct Case {
        const char* what;
        bool remoteSwitch;
        bool merrowin;
        const char* package;
        bool unlocked;  // index 5's name is in Mylist
        std::vector<int> badged;
    };
    const Case cases[] = {
        // First: the state record keeps the last answer for a package it does not know.
        {"ads not allowed", true, true, "", false, {}},
        {"all gates open", true, true, MerrowinGameConstants::MERROWIN_BUNDLE_ID, false, {4, 5, 6, 7}},
        {"remote switch off", false, true, MerrowinGameConstants::MERROWIN_BUNDLE_ID, false, {}},
        {"Mossy Pip edition", true, false, MerrowinGameConstants::MERROWIN_BUNDLE_ID, false, {}},
        {"unlocked by an ad in this scene", true, true, MerrowinGameConstants::MERROWIN_BUNDLE_ID, true, {4, 6, 7}},
    };
    for (const Case& c : cases) {
        // The gates are written afresh for each row, so a row does not inherit them from the one
        // before. The package is the exception, as its last known answer is remembered, and this
        // is why the row with an empty package has to stay first.
        NewRemoteServices::ENABLE_REWARD_AD = c.remoteSwitch;
        LocalDataManager::Instance()->IsHopscape = c.merrowin;
        TheAllMotherOfInit::PackageName = c.package;
        // Having Item5 in the list takes the badge off index 5 alone, leaving 4, 6 and 7.
        scene.subMenu->Mylist = c.unlocked ? std::vector<std::string>{"Item5"} : std::vector<std::string>{};
        std::vector<int> badged;
        for (int i = 0; i < 8; ++i)
            if (scene.subMenu->BadgeAllowed(i, "Item" + std::to_string(i))) badged.push_back(i);
        EXPECT_EQ(badged, c.badged) << c.what;
    }
    // The switch is static and would stay on for tests that run later in the same process.
    NewRemoteServices::ENABLE_REWARD_AD = false;
}

// The guided order on a three-category column, by the category names the drag handlers report.
class LockOrderTest : public GameMenusTest {
public:
    // Reports a used category directly to the menu, as the drop handler does after a hit, so no
    // sub-menu has to be open.
    void Use(const std::string& category) {
        scene.menu->OnItemUsed(category);
        Step();
    }
    // The latest entry in the tutorial's list is the category the hand points at. The tutorial
    // controller must exist, as instance is not checked here.
    std::string Hinted() const {
        const auto& list = MenuTutorialController::instance->ClickTutorialDoneList;
        return list.empty() ? "" : list.back();
    }
};

TEST_F(LockOrderTest, GuidedOrderWithTheTutorialOn) {
    // Registers its own builder instead of calling Load, because the tutorial controller has to be
    // created together with the scene.
    engine::SceneRegistry::Register("MenuFixture", [this] {
        scene = MenuFixtureScene::Build(&journal);
        engine::GameObject::Create("Tutorial")->AddComponent<MenuTutorialController>();
    });
    world.Service<engine::SceneManager>().LoadScene("MenuFixture");
    Step(10);
    MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    ASSERT_NE(tutorial, nullptr);
    tutorial->isTutorialOn = true;
    EXPECT_EQ(Hinted(), "Fruit");

    // With the tutorial on, a used category is locked again as the next one opens, which leaves
    // Toys alone open.
    Use("Fruit");
    EXPECT_EQ(OpenCategories(), std::vector<std::string>{"Toys"});
    EXPECT_EQ(Hinted(), "Toys");
    // A copy from the still open first sub-menu: the first opens again, the hand stays.
    Use("Fruit");
    EXPECT_EQ(OpenCategories(), (std::vector<std::string>{"Fruit", "Toys"}));
    EXPECT_EQ(Hinted(), "Toys");
    // Toys closes behind itself and Pets opens; Fruit stays open from the repeated use above.
    Use("Toys");
    EXPECT_EQ(OpenCategories(), (std::vector<std::string>{"Fruit", "Pets"}));
    // Pets is the last category, so using it completes the menu: all three open, and Done follows
    // after its delay.
    Use("Pets");
    EXPECT_EQ(OpenCategories(), (std::vector<std::string>{"Fruit", "Toys", "Pets"}));
    EXPECT_FALSE(scene.hud->doneButton->ActiveSelf());
    Seconds(2.1);
    EXPECT_TRUE(scene.hud->doneButton->ActiveSelf());

    // A second completion offers Done at once.
    scene.hud->SetActiveDoneButton(false);
    // Hiding the button is not enough; this flag is cleared too, so that the second completion has
    // to offer Done again.
    scene.hud->doneButtonEnabled = false;
    Use("Pets");
    EXPECT_TRUE(scene.hud->doneButton->ActiveSelf());
}

// Differs from the guided run in that Fruit stays open after use, so categories add up instead of
// replacing one another.
TEST_F(LockOrderTest, GuidedOrderWithTheTutorialOffLeavesUsedCategoriesOpen) {
    Load();
    Use("Fruit");
    EXPECT_EQ(OpenCategories(), (std::vector<std::string>{"Fruit", "Toys"}));
    // A name no category has completes the menu.
    Use("Nothing");
    EXPECT_EQ(OpenCategories(), (std::vector<std::string>{"Fruit", "Toys", "Pets"}));
}

TEST_F(LockOrderTest, TheBirthdayPartyOffersDoneAtOnce) {
    // The same fixture under another scene name: here Done is shown without the wait of about two
    // seconds seen in MenuFixture.
    Load("BirthdayPartyArrangement");
    for (const char* category : {"Fruit", "Toys", "Pets"}) Use(category);
    EXPECT_TRUE(scene.hud->doneButton->ActiveSelf());
}

// The kids room's counting column: seven categories, all but the first locked.
class KidsRoomLockTest : public GameMenusTest {
public:
    // The categories have no sub-items, because these tests call OnItemUsed directly and drag
    // nothing.
    static MenuFixtureScene::Options Room() {
        MenuFixtureScene::Options options{MenuFixtureScene::Menu::KidsRoom, {}};
        for (const char* name : {"Bed", "Lamp", "Rug", "Desk", "Chair", "Shelf", "Clock"})
            options.categories.push_back({name, {}});
        return options;
    }
    // Gives null if the scene was built with the common menu, so the tests assert on it before
    // use.
    com::Merrowin::Core::ScrollLockableMenuController* Menu() {
        return dynamic_cast<com::Merrowin::Core::ScrollLockableMenuController*>(scene.menu.Get());
    }
};

TEST_F(KidsRoomLockTest, OutsideItsSceneTheLockLimitOpensTheFourthOnward) {
    Load("MenuFixture", Room());
    auto* room = Menu();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(OpenCategories(), std::vector<std::string>{"Bed"});
    room->OnItemUsed("Bed");
    // One use opens indexes 3 to 6, Desk to Clock. Lamp and Rug, at 1 and 2, stay locked.
    EXPECT_EQ(OpenCategories(), (std::vector<std::string>{"Bed", "Desk", "Chair", "Shelf", "Clock"}));
    room->OnItemUsed("Bed");
    // Bed was reported twice but is recorded once, so repeats do not count as progress.
    EXPECT_EQ(room->_itemsUsed.size(), 1u);
}

TEST_F(KidsRoomLockTest, InTheKidsRoomEachNewCategoryOpensTheNextAndTheLastOffersDone) {
    Load("KidsRoomArrangement", Room());
    auto* room = Menu();
    ASSERT_NE(room, nullptr);
    room->OnItemUsed("Bed");
    // Using Bed again opens nothing further; just a category not used before moves the order on.
    room->OnItemUsed("Bed");
    EXPECT_EQ(OpenCategories(), (std::vector<std::string>{"Bed", "Lamp"}));
    // Each of these opens its successor, from Lamp opening Rug to Shelf opening Clock. Six
    // categories are then used and seven are open, but Done still waits for Clock itself.
    for (const char* name : {"Lamp", "Rug", "Desk", "Chair", "Shelf"}) room->OnItemUsed(name);
    EXPECT_EQ(OpenCategories().size(), 7u);
    EXPECT_FALSE(scene.hud->doneButton->ActiveSelf());
    room->OnItemUsed("Clock");
    EXPECT_TRUE(scene.hud->doneButton->ActiveSelf());
}

}  // namespace
