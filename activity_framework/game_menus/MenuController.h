#pragma once

#include <memory>
#include <vector>

#include "activity_framework/inventory/ISimplePooler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace com::Merrowin::InventoryMapper {
class InventoryLoader;
}

namespace com::Merrowin::BakeryArrangement {

class MenuItemHolder;
class SubMenuController;

// The category column of a game menu: one button per category of the chosen variant's inventory, built
// at the first frame. menuItemHolder names the category whose sub-menu is open; only a second tap on it
// clears it (the close button does not).
class MenuController : public engine::Component {
public:
    static constexpr int kPoolSize = 3;

    // Set in the scene.
    engine::Ref<engine::GameObject> menuItem;
    engine::Ref<engine::GameObject> menuItemParent;
    engine::Ref<InventoryMapper::InventoryLoader> inventory;
    engine::Ref<engine::Button> closeBtn;
    engine::SpritePtr selectedSprite;
    engine::Ref<SubMenuController> subMenu;
    engine::Ref<MenuItemHolder> menuItemHolder;
    std::shared_ptr<Poolsystem::ISimplePooler> resultPool;

    virtual void OnCloseBtnClick();
    virtual void Initialize();
    // false when the holder's category was the open one (it closes); true when it is open now.
    bool SetMenuItemHolder(MenuItemHolder* holder);

protected:
    void Start() override;
    // One set-up button per category, in inventory order.
    std::vector<MenuItemHolder*> BuildButtons();

private:
    void CloseClicked() { OnCloseBtnClick(); }
};

}  // namespace com::Merrowin::BakeryArrangement
