/*
 * Builds the category buttons from the inventory, hides the sub-menu panel at start and tracks
 * which category is open. Start goes through the virtual Initialize, so a derived menu can extend
 * the building. A tapped button reports to SetMenuItemHolder, which tells it whether its category
 * has opened or closed.
 */
#include "activity_framework/game_menus/MenuController.h"

#include "activity_framework/game_menus/MenuItemHolder.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "activity_framework/inventory/SimplePooler.h"
#include "engine/ui/Button.h"

namespace com::Merrowin::BakeryArrangement {

void MenuController::Start() {
    Initialize();
    if (SubMenuController* panel = subMenu.Get()) panel->DisableSubPanel();
    if (engine::Button* close = closeBtn.Get()) close->OnClick().Add(this, &MenuController::CloseClicked);
}

void MenuController::OnCloseBtnClick() {
    if (SubMenuController* panel = subMenu.Get()) panel->DisableSubPanel();
}

void MenuController::Initialize() { BuildButtons(); }

std::vector<MenuItemHolder*> MenuController::BuildButtons() {
    std::vector<MenuItemHolder*> built;
    resultPool = std::make_shared<Poolsystem::SimplePooler>(menuItem.Get(), kPoolSize, menuItemParent.Get());
    InventoryMapper::InventoryLoader* loader = inventory.Get();
    if (!loader) return built;
    for (const auto& category : loader->getMenuData()) {
        auto* holder = resultPool->GetObject<MenuItemHolder>(true);
        if (!holder) continue;
        holder->SetView(category, loader, category.name, category.image, selectedSprite, category.ObjectAudio);
        built.push_back(holder);
    }
    return built;
}

bool MenuController::SetMenuItemHolder(MenuItemHolder* holder) {
    MenuItemHolder* open = menuItemHolder.Get();
    // Categories are compared by label text, not by holder. Tapping A twice clears the field and
    // closes the panel; tapping A, then B just replaces A. The close goes through the virtual
    // OnCloseBtnClick, so a derived menu's override runs too.
    if (open && holder && open->CategoryName() == holder->CategoryName()) {
        menuItemHolder = nullptr;
        OnCloseBtnClick();
        return false;
    }
    menuItemHolder = holder;
    return true;
}

}  // namespace com::Merrowin::BakeryArrangement
