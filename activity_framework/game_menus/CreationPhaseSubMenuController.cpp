/*
 * Fills the part list from the inventory's first category, then ties each button to its part by
 * position. Start must populate before it calls Initialize, because Initialize only binds buttons
 * that already exist under subMenuItemParent. Locking and removing go through Find, which looks a
 * part up by name among the bound buttons.
 */
#include "activity_framework/game_menus/CreationPhaseSubMenuController.h"

#include "activity_framework/game_menus/CreationPhaseSubMenuItemHolder.h"
#include "activity_framework/inventory/InventoryLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void CreationPhaseSubMenuController::Start() {
    SubMenuController::Start();
    com::Merrowin::InventoryMapper::InventoryLoader* loader = inventory.Get();
    if (loader && !loader->getMenuData().empty()) {
        const std::string first = loader->getMenuData().front().name;
        PopulateSubMenu(loader, first, first);
    }
    Initialize();
}

void CreationPhaseSubMenuController::Initialize() {
    // Cleared before the early return, so a repeated call never doubles the entries and a missing
    // inventory leaves the list empty.
    subMenuItemHolders.clear();
    const com::Merrowin::InventoryMapper::InventoryLoader* loader = inventory.Get();
    engine::GameObject* content = subMenuItemParent.Get();
    if (!loader || loader->getMenuData().empty() || !content) return;
    const auto& parts = loader->getMenuData().front().menuSubItems;
    for (engine::Transform* child : content->GetTransform()->Children()) {
        auto* holder = child->GetGameObject()->GetComponent<CreationPhaseSubMenuItemHolder>();
        // The sibling index picks the part: with 3 parts and 5 buttons, the buttons at 3 and 4 are
        // skipped.
        const auto index = static_cast<std::size_t>(child->GetSiblingIndex());
        // Spare pooled buttons stay unbound.
        if (!holder || index >= parts.size()) continue;
        holder->SetView(parts[index], parts[index].name);
        subMenuItemHolders.push_back(holder);
    }
    // Buttons lock themselves in Awake while the menu tutorial is on, so the first part has to be
    // opened here.
    if (!parts.empty()) LockMenuItem(parts.front().name, false);
}

// References that no longer resolve are passed over, and the first match wins if two parts share a
// name.
CreationPhaseSubMenuItemHolder* CreationPhaseSubMenuController::Find(const std::string& partName) const {
    for (const auto& ref : subMenuItemHolders) {
        if (CreationPhaseSubMenuItemHolder* holder = ref.Get(); holder && holder->menuSubItem().name == partName) {
            return holder;
        }
    }
    return nullptr;
}

void CreationPhaseSubMenuController::LockMenuItem(const std::string& partName, bool lock) {
    if (CreationPhaseSubMenuItemHolder* holder = Find(partName)) holder->LockMenuItem(lock);
}

void CreationPhaseSubMenuController::RemoveMenuItem(const std::string& partName, bool remove) {
    if (!remove) return;
    if (CreationPhaseSubMenuItemHolder* holder = Find(partName)) holder->DeleteMenuItem(true);
}
