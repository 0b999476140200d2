/*
 * Builds a small playable menu scene in code, with a category column, a sub-menu of draggable
 * items, three drop targets and the HUD, and handles the drops made in it. Build wires it all
 * under an inactive root and activates that last, handing back pointers to the parts a test needs.
 * In play, a press on a sub-item spawns a copy, and its release reaches DropHandler, which either
 * places it on the target of its category and tells the menu, or notes a miss and shakes the
 * board. Hits and misses go to a journal owned by the caller.
 */
#include "MenuFixtureScene.h"

#include <memory>

#include "activity_framework/phases/GameController.h"
#include "activity_framework/overlay/GameHUDBuilder.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/Snap.h"
#include "activity_framework/game_menus/CommonLockableController.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/game_menus/ScrollLockableMenuController.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/game_menus/SubMenuHolder.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::BakeryArrangement::MenuItemHolder;
using com::Merrowin::BakeryArrangement::SubMenuController;
using com::Merrowin::BakeryArrangement::SubMenuHolder;
using com::Merrowin::Core::GameController;
using com::Merrowin::Events::MerrowinDrag;
using engine::Color;
using engine::Vector2;

constexpr Vector2 kButton{140, 140};

// A null journal is allowed and drops the entry, so the scene can be built without one.
void Note(MenuFixtureScene::Journal* journal, std::string entry) {
    if (journal) journal->push_back(std::move(entry));
}

engine::SpritePtr Tile(const std::string& art, Color fill) { return SceneKit::RoundedRect(art, kButton, fill, 24); }

// Works for the horizontal and the vertical group alike, as both offer these setters. With control
// and expansion off, the children keep their own size and are just placed 24 apart.
template <class Group>
void Stack(engine::GameObject* content) {
    auto* group = content->AddComponent<Group>();
    group->SetSpacing(24);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
}

// A button template, stored hidden so that each pooled copy's own set-up runs when the pool shows it.
engine::Image* Template(const std::string& name, engine::Transform* parent, Color fill) {
    engine::Image* image = SceneKit::Picture(name, parent, Tile("MenuFixture" + name, fill), {0.5f, 0.5f}, {0, 0});
    SceneKit::StretchedLabel("Label", image->GetTransform(), "", SceneKit::LabelStyle{28, Color::Black()});
    image->GetGameObject()->SetActive(false);
    return image;
}

}  // namespace

// Decides the fate of a released copy. The target is looked up by the copy's category, so an item
// near another category's target is still a miss.
void MenuFixtureScene::DropHandler::OnPointerUp(engine::GameObject* carried) {
    // Runs before the checks below, so the tutorial pointer comes back even when nothing was
    // carried.
    ShowTutorialPointer();
    auto* copy = carried ? carried->GetComponent<DraggableItem>() : nullptr;
    if (!copy) return;
    // Stores its result in closestDistance, which the next line reads; the order of the two
    // matters.
    SetClosestDistanceTarget(copy->optionName);
    engine::GameObject* target = closestDistance.Get();
    if (target && com::Merrowin::Utils::Snap::CanSnap(carried->GetTransform()->Position(),
                                                      target->GetTransform()->Position(), kSnapDistance)) {
        // The target is told the item's name, the menu its category: for an Apple dropped on the
        // bowl, "Apple" goes here and "Fruit" to OnItemUsed.
        if (auto* placeHolder = target->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()) {
            placeHolder->OnItemPlaced(carried->Name());
        }
        if (auto* menu = engine::GameObject::FindObjectOfType<com::Merrowin::Core::LockableMenuController>()) {
            menu->OnItemUsed(copy->optionName);
        }
    } else {
        Note(journal, "miss " + carried->Name());
        if (GameController* game = GameController::Instance()) game->PlayShakeEffect();
    }
    // Done last on both paths, because the name, position and category are read from the copy
    // until here.
    DraggableItem::Discard(carried);
}

// The base placement runs first, then the entry is noted, for example "Apple on Fruit Bowl".
void MenuFixtureScene::Target::OnItemPlaced(const std::string& itemName) {
    PlaceHolder::OnItemPlaced(itemName);
    Note(journal, itemName + " on " + Name());
}

MenuFixtureScene::Built MenuFixtureScene::Build(Journal* journal) { return Build(journal, Options{}); }

// The journal is stored as a plain pointer in the handlers and targets, so it must outlive the
// scene.
MenuFixtureScene::Built MenuFixtureScene::Build(Journal* journal, const Options& options) {
    Built built;
    engine::GameObject* root = engine::GameObject::Create("MenuFixture");
    // Keeps the components added below from starting before their fields are filled in. Activating
    // the root is the last step of the build.
    root->SetActive(false);
    engine::GameObject* canvasObject = engine::RectTransform::CreateObject("Canvas", root->GetTransform());
    canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* layer = canvasObject->GetTransform();

    // The play area: the board that shakes and the three targets.
    engine::GameObject* play = SceneKit::InactiveRoot("PlayLayer", layer);
    play->SetActive(true);
    engine::Image* board = SceneKit::Panel("Board", play->GetTransform(), {160, 40}, {820, 420},
                                           Color{0.98f, 0.93f, 0.80f, 1}, 36, "MenuFixtureBoard");
    // The board and the targets are drawn but take no pointer hits, so they cannot block presses
    // meant for the buttons. Drops are judged by distance instead.
    board->SetRaycastTarget(false);
    built.board = board->GetGameObject();
    // The targets stand 260 apart around the middle: x is -260, 0 and 260 for n = 0, 1 and 2.
    // Their order is also the index the tests use.
    for (std::size_t n = 0; n < kTargets.size(); ++n) {
        engine::Image* target =
            SceneKit::Picture(kTargets[n], board->GetTransform(),
                              Tile(std::string("MenuFixtureTarget") + kTargets[n], Color{0.80f, 0.90f, 1.0f, 1}),
                              {0.5f, 0.5f}, {-260.0f + 260.0f * static_cast<float>(n), 60});
        target->SetRaycastTarget(false);
        auto* placeHolder = target->GetGameObject()->AddComponent<Target>();
        placeHolder->journal = journal;
        built.targets.push_back(target->GetGameObject());
    }

    // The inventory: three categories, only the first open.
    auto mapper = std::make_shared<com::Merrowin::InventoryMapper::InventoryMapper>();
    // Without categories in the options the built-in ones are used. Either way the list is a local
    // copy.
    const std::vector<Category> categories =
        options.categories.empty() ? std::vector<Category>(kCategories.begin(), kCategories.end()) : options.categories;
    for (const Category& category : categories) {
        com::Merrowin::InventoryMapper::MenuItem item;
        item.name = category.name;
        // Compares addresses, so the first element alone is unlocked. The loop variable must stay
        // a reference: a copy would have an address of its own and every category would be locked.
        item.isLocked = &category != &categories.front();
        for (const char* sub : category.items) {
            item.menuSubItems.push_back({sub, Tile(std::string("MenuFixtureItem") + sub, Color{1, 0.85f, 0.6f, 1})});
        }
        mapper->inventory.menuItems.push_back(std::move(item));
    }
    engine::GameObject* systems = engine::GameObject::Create("GameSystems", root->GetTransform());
    auto* loader = systems->AddComponent<com::Merrowin::InventoryMapper::InventoryLoader>();
    loader->inventoryMapper = mapper;

    // The copy a press spawns: four levels above a sub-item button lies the play layer.
    engine::Image* copyImage = SceneKit::Picture(
        "Copy", root->GetTransform(), Tile("MenuFixtureCopy", Color{1, 0.7f, 0.4f, 1}), {0.5f, 0.5f}, {0, 0});
    // The copy is drawn under the finger, so it must not catch the pointer itself.
    copyImage->SetRaycastTarget(false);
    copyImage->GetGameObject()->AddComponent<DraggableItem>()->m_sprite = copyImage;
    copyImage->GetGameObject()->SetActive(false);

    // The sub-menu: panel > scroll > content > buttons.
    engine::GameObject* panel = SceneKit::Object("SubMenu", play->GetTransform(), {0.5f, 0}, {160, 110}, {820, 180});
    auto* subMenu = panel->AddComponent<SubMenuController>();
    engine::GameObject* scroll = SceneKit::Object("Scroll", panel->GetTransform(), {0.5f, 0.5f}, {0, 0}, {820, 180});
    engine::GameObject* content = SceneKit::Object("Content", scroll->GetTransform(), {0.5f, 0.5f}, {0, 0}, {820, 180});
    Stack<engine::HorizontalLayoutGroup>(content);
    engine::Image* subTemplate = Template("SubItem", root->GetTransform(), Color::White());
    engine::GameObject* subObject = subTemplate->GetGameObject();
    // Named through the controller's own constant, so the two cannot drift apart. It starts hidden
    // in the top right corner of the button.
    engine::GameObject* badge =
        SceneKit::Object(SubMenuController::kRewardBadge, subObject->GetTransform(), {1, 1}, {-20, -20}, {40, 40});
    badge->SetActive(false);
    subObject->AddComponent<MerrowinDrag>();
    auto* holder = subObject->AddComponent<SubMenuHolder>();
    // Finds the label that Template created under this exact name; renaming it there would break
    // the chain of calls here.
    holder->itemName = subObject->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>();
    holder->objectImage = subTemplate;
    holder->dragableSprite = copyImage->GetGameObject();
    subObject->AddComponent<DropHandler>()->journal = journal;
    subMenu->subMenuItem = subObject;
    subMenu->subMenuItemParent = content;
    // A single group named Room holds the targets, in the order they were built.
    subMenu->placeHolders = {{"Room", built.targets}};
    built.subMenu = subMenu;

    // The category column.
    engine::GameObject* column = SceneKit::Object("Menu", layer, {0, 0.5f}, {110, -70}, {160, 480});
    Stack<engine::VerticalLayoutGroup>(column);
    engine::Image* menuTemplate = Template("MenuItem", root->GetTransform(), Color{0.75f, 0.95f, 0.75f, 1});
    engine::GameObject* menuObject = menuTemplate->GetGameObject();
    menuObject->AddComponent<engine::CanvasGroup>();
    auto* button = menuObject->AddComponent<engine::Button>();
    auto* category = menuObject->AddComponent<MenuItemHolder>();
    category->itemName = menuObject->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>();
    category->menuButton = button;
    category->seletionImage = menuTemplate;
    // Held by the base type, since both kinds of menu take the same fields below and the tests
    // reach either one through built.menu.
    com::Merrowin::Core::LockableMenuController* menu = nullptr;
    if (options.menu == Menu::KidsRoom) {
        menu = column->AddComponent<com::Merrowin::Core::ScrollLockableMenuController>();
    } else {
        menu = column->AddComponent<CommonLockableController>();
    }
    menu->menuItem = menuObject;
    menu->menuItemParent = column;
    menu->inventory = loader;
    menu->subMenu = subMenu;
    built.menu = menu;
    built.menuColumn = column;

    auto* game = systems->AddComponent<GameController>();
    // The shake after a miss moves this object, and the targets move with it as its children.
    game->shakeObj = board->GetGameObject();
    built.game = game;
    built.hud = GameHUDBuilder::Build(root->GetTransform(), systems).hud;

    // Wiring is complete, so the components may now start; the templates stay hidden because they
    // were switched off themselves.
    root->SetActive(true);
    return built;
}
