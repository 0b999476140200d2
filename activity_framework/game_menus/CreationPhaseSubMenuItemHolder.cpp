/*
 * Represents one part button: SetView gives it a record and a label, and locking switches its drag
 * component and its opacity together. While the menu tutorial is on it starts locked, until its
 * controller unlocks it.
 */
#include "activity_framework/game_menus/CreationPhaseSubMenuItemHolder.h"

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

void CreationPhaseSubMenuItemHolder::Awake() {
    // References set beforehand win; the lookup only fills gaps, and it must precede LockMenuItem,
    // which acts through both.
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_dragItem) _dragItem = GetComponent<com::Merrowin::Events::MerrowinDrag>();
    const MenuTutorialController* tutorial = MenuTutorialController::instance.Get();
    if (tutorial && tutorial->IsTutorialOn()) LockMenuItem(true);
}

std::string CreationPhaseSubMenuItemHolder::ItemName() const { return itemName ? itemName->GetText() : std::string(); }

void CreationPhaseSubMenuItemHolder::SetView(const com::Merrowin::InventoryMapper::MenuSubItem& record,
                                             const std::string& name) {
    // Keeps its own copy, so the name that the controller searches by does not depend on the label
    // text.
    menuSubItem_ = record;
    bound_ = true;
    if (engine::Text* label = itemName.Get()) label->SetText(name);
}

void CreationPhaseSubMenuItemHolder::LockMenuItem(bool lock) {
    if (auto* relay = _dragItem.Get()) relay->SetEnabled(!lock);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(lock ? kLockedAlpha : 1.0f);
}

void CreationPhaseSubMenuItemHolder::DeleteMenuItem(bool remove) {
    // The object is destroyed within this call, so callers must not use the holder afterwards.
    if (remove) engine::Object::DestroyImmediate(GetGameObject());
}
