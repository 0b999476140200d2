#include "roleplay_games/kids_salon/KidsSaloonSubMenuItemHolder.h"

#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

std::string KidsSaloonSubMenuItemHolder::ItemName() const { return itemName ? itemName->GetText() : std::string(); }

void KidsSaloonSubMenuItemHolder::LockMenuItem(bool shouldLock) {
    locked_ = shouldLock;
    if (auto* relay = dragItem.Get()) relay->SetEnabled(!shouldLock);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(shouldLock ? kLockedAlpha : 1.0f);
}
