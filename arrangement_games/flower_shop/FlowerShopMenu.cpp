/*
 * Assembles the menu as a tree of objects and wires its controllers together by pointer. Two
 * hidden tile templates, one for categories and one for sub-menu items, are parked under `parent`
 * beside the canvas, so the row and the panel start out empty. The sub-menu is built first,
 * because both the category tile and the row's controller need a pointer to it. The inventory is
 * only stored on that controller and not read here, which lets the caller fill it after the build.
 */
#include "arrangement_games/flower_shop/FlowerShopMenu.h"

#include <vector>

#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/game_menus/SubMenuHolder.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "arrangement_games/flower_shop/FlowerShopArt.h"
#include "arrangement_games/flower_shop/FlowerItemDragHandler.h"
#include "activity_framework/game_menus/CommonLockableController.h"
#include "arrangement_games/flower_shop/FlowerMenuItemHolder.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::BakeryArrangement::SubMenuController;
using com::Merrowin::BakeryArrangement::SubMenuHolder;
using engine::Color;
using engine::Vector2;

constexpr Color kTile{1, 1, 1, 1};
constexpr Color kTileRim{0.90f, 0.40f, 0.60f, 1};
constexpr Color kPanel{1.0f, 0.97f, 0.88f, 0.96f};
constexpr Color kPanelRim{0.95f, 0.62f, 0.30f, 1};
// Side of the icon as a share of its tile: a 100-unit tile holds a 72-unit icon, which leaves 14
// units around it.
constexpr float kIconShare = 0.72f;

// Puts a layout group on `content` that only positions its children. With size control and forced
// expansion off, tiles keep the size they were built with and sit together in the middle. It works
// for the vertical and the horizontal group alike because both offer these setters.
template <class Group>
void Line(engine::GameObject* content, float spacing) {
    auto* group = content->AddComponent<Group>();
    group->SetSpacing(spacing);
    group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
}

// A white tile with a rim, an icon on it and a hidden label: the label holds the name every lookup uses.
engine::Image* Tile(const std::string& name, engine::Transform* parent, float size, engine::Image** icon,
                    engine::Text** label) {
    // The corner radius follows the tile's size: 24 units on a 100-unit tile. Icon and label go
    // back through the out parameters, which must not be null; the caller wires them to a holder.
    engine::Image* tile =
        SceneKit::Picture(name, parent, FlowerShopArt::Rect("Tile", {size, size}, kTile, size * 0.24f, kTileRim, 7),
                          {0.5f, 0.5f}, {0, 0});
    *icon = SceneKit::Picture("Icon", tile->GetTransform(), nullptr, {0.5f, 0.5f}, {0, 0});
    // The icon has no sprite yet, so its box is fixed here; a sprite set later is fitted into it
    // with its proportions kept.
    SceneKit::Place((*icon)->GetGameObject(), {0, 0}, {size * kIconShare, size * kIconShare});
    (*icon)->SetPreserveAspect(true);
    (*icon)->SetRaycastTarget(false);
    *label = SceneKit::StretchedLabel("Label", tile->GetTransform(), "", SceneKit::LabelStyle{20, Color::Clear()});
    (*label)->GetGameObject()->SetActive(false);
    // Handed back inactive, since the tile serves as a template and must not show or take touches
    // itself.
    tile->GetGameObject()->SetActive(false);
    return tile;
}

}  // namespace

FlowerShopMenu::Built FlowerShopMenu::Build(engine::Transform* parent, const FlowerShopTable::Layout& layout,
                                            com::Merrowin::InventoryMapper::InventoryLoader* inventory) {
    Built built;
    engine::GameObject* canvasObject = engine::RectTransform::CreateObject("MenuCanvas", parent);
    engine::RectTransform::Of(canvasObject)->StretchToParent();
    built.canvas = canvasObject->AddComponent<engine::Canvas>();
    // Without the override a nested canvas sorts together with its parent, and the order set next
    // would have no effect.
    built.canvas->SetOverrideSorting(true);
    built.canvas->SetSortingOrder(kSortingOrder);
    canvasObject->AddComponent<engine::CanvasGroup>();
    // As large as the layout's reference and centred, so the layout's row positions count from the
    // middle of the screen. The scene also puts the vase panel on this layer.
    engine::GameObject* layer =
        SceneKit::Object("MenuLayer", canvasObject->GetTransform(), {0.5f, 0.5f}, {0, 0}, layout.reference);

    // The copy under the finger, made from this hidden template.
    engine::Image* copyImage = SceneKit::Picture("Copy", parent, nullptr, {0.5f, 0.5f}, {0, 0});
    // The same box as a sub-menu button, so the copy under the finger matches the button it came
    // from.
    SceneKit::Place(copyImage->GetGameObject(), {0, 0}, {layout.subMenuButton, layout.subMenuButton});
    copyImage->SetPreserveAspect(true);
    copyImage->SetRaycastTarget(false);
    copyImage->GetGameObject()->AddComponent<DraggableItem>()->m_sprite = copyImage;
    copyImage->GetGameObject()->SetActive(false);

    // The sub-menu: panel > scroll > content > buttons, four levels under the layer that holds the copies.
    const float sub = layout.subMenuButton;
    // Room for three buttons and four gaps of 24, one of them at each end, with 18 units to spare
    // on either side across. For 100-unit buttons the row is 396 by 136, and the column is the
    // same turned upright.
    const Vector2 panelSize =
        layout.subMenuColumn ? Vector2{sub + 36, sub * 3 + 24 * 4} : Vector2{sub * 3 + 24 * 4, sub + 36};
    engine::GameObject* panel =
        SceneKit::Object("SubMenu", layer->GetTransform(), {0.5f, 0.5f}, layout.subMenuRow, panelSize);
    SceneKit::StretchedPicture("Back", panel->GetTransform(),
                               FlowerShopArt::Rect("SubMenuPanel", panelSize, kPanel, 36, kPanelRim, 8))
        ->SetRaycastTarget(false);
    auto* subMenu = panel->AddComponent<SubMenuController>();
    engine::GameObject* scroll = SceneKit::Object("Scroll", panel->GetTransform(), {0.5f, 0.5f}, {0, 0}, panelSize);
    engine::GameObject* content = SceneKit::Object("Content", scroll->GetTransform(), {0.5f, 0.5f}, {0, 0}, panelSize);
    if (layout.subMenuColumn) {
        Line<engine::VerticalLayoutGroup>(content, 24);
    } else {
        Line<engine::HorizontalLayoutGroup>(content, 24);
    }
    engine::Image* subIcon = nullptr;
    engine::Text* subLabel = nullptr;
    // Parented outside `content`, so the template takes no place among the buttons that the layout
    // group lines up.
    engine::Image* subTile = Tile("SubItem", parent, sub, &subIcon, &subLabel);
    engine::GameObject* subObject = subTile->GetGameObject();
    // Named with the controller's own constant, so the two cannot drift apart. It hangs from the
    // tile's top right corner and starts hidden.
    engine::GameObject* badge =
        SceneKit::Picture(SubMenuController::kRewardBadge, subObject->GetTransform(),
                          engine::ArtKit::Current().Emoji("\xF0\x9F\x8E\xAC", 44), {1, 1}, {-14, -14})
            ->GetGameObject();
    badge->SetActive(false);
    subObject->AddComponent<com::Merrowin::Events::MerrowinDrag>();
    auto* holder = subObject->AddComponent<SubMenuHolder>();
    holder->itemName = subLabel;
    holder->objectImage = subIcon;
    holder->dragableSprite = copyImage->GetGameObject();
    subObject->AddComponent<FlowerItemDragHandler>();
    subMenu->subMenuItem = subObject;
    subMenu->subMenuItemParent = content;
    built.subMenu = subMenu;
    panel->SetActive(false);

    // The category row.
    const float size = layout.categoryButton;
    // One spacing is counted per category, one more than the gaps need. Five 100-unit tiles with a
    // spacing of 20 would get 600 units where 580 are filled.
    engine::GameObject* column = SceneKit::Object(
        "Categories", layer->GetTransform(), {0.5f, 0.5f}, layout.categoryRow,
        {(size + layout.categorySpacing) * static_cast<float>(FlowerShopTable::kCategories.size()), size + 20});
    Line<engine::HorizontalLayoutGroup>(column, layout.categorySpacing);
    engine::Image* icon = nullptr;
    engine::Text* label = nullptr;
    engine::Image* tile = Tile("Category", parent, size, &icon, &label);
    engine::GameObject* menuObject = tile->GetGameObject();
    menuObject->AddComponent<engine::CanvasGroup>();
    auto* source = menuObject->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* button = menuObject->AddComponent<engine::Button>();
    auto* category = menuObject->AddComponent<FlowerMenuItemHolder>();
    category->itemName = label;
    category->menuButton = button;
    category->menuImage = icon;
    // The tile's own background is the selection image, not the icon, so marking a category leaves
    // its picture alone.
    category->seletionImage = tile;
    category->audioSource = source;
    category->subMenuController = subMenu;
    // The controller sits on the row itself, which is therefore also the parent for the category
    // tiles.
    auto* menu = column->AddComponent<CommonLockableController>();
    menu->menuItem = menuObject;
    menu->menuItemParent = column;
    menu->inventory = inventory;
    menu->subMenu = subMenu;
    // Drawn with the same size and corner share as the normal tile, so the outline keeps its
    // shape; only the fill and a rim of 9 instead of 7 differ.
    menu->selectedSprite = FlowerShopArt::Rect("TileOpen", {size, size}, Color{1, 0.95f, 0.6f, 1}, size * 0.24f,
                                               Color{1, 0.55f, 0.15f, 1}, 9);
    built.menu = menu;

    built.layer = layer->GetTransform();
    return built;
}
