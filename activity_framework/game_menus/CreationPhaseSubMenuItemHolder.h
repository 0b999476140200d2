#pragma once

#include <string>

#include "activity_framework/inventory/MenuSubItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace com::Merrowin::Events {
class MerrowinDrag;
}

// A part button of a building phase. Locked, its relay is off (the part cannot be dragged) and it is
// greyed; with the menu tutorial on it starts locked, so the game opens the parts one after another.
class CreationPhaseSubMenuItemHolder : public engine::Component {
public:
    static constexpr float kLockedAlpha = 0.5f;

    // Set in the scene.
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<com::Merrowin::Events::MerrowinDrag> _dragItem;

    std::string ItemName() const;
    const com::Merrowin::InventoryMapper::MenuSubItem& menuSubItem() const { return menuSubItem_; }
    bool Bound() const { return bound_; }

    void SetView(const com::Merrowin::InventoryMapper::MenuSubItem& record, const std::string& name);
    void LockMenuItem(bool lock);
    void DeleteMenuItem(bool remove);

protected:
    void Awake() override;

private:
    com::Merrowin::InventoryMapper::MenuSubItem menuSubItem_;
    bool bound_ = false;
};
