#pragma once

#include <string>
#include <vector>

#include "activity_framework/game_menus/SubMenuController.h"
#include "engine/core/Ref.h"

class CreationPhaseSubMenuItemHolder;

// The part list of a building phase (the farm, the vehicle assembly): no category column, one fixed
// list, the sub-items of the inventory's first category, filled when the phase starts. The games derive
// from it and decide in OnItemUsed which part opens next.
class CreationPhaseSubMenuController : public com::Merrowin::BakeryArrangement::SubMenuController {
public:
    // The bound part buttons, in binding order.
    std::vector<engine::Ref<CreationPhaseSubMenuItemHolder>> subMenuItemHolders;
    // Set in the scene.
    engine::Ref<com::Merrowin::InventoryMapper::InventoryLoader> inventory;

    virtual void Initialize();
    void LockMenuItem(const std::string& partName, bool lock);
    void RemoveMenuItem(const std::string& partName, bool remove);
    virtual void OnItemUsed(const std::string& /*partName*/) {}

protected:
    void Start() override;

private:
    CreationPhaseSubMenuItemHolder* Find(const std::string& partName) const;
};
