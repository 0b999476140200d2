/*
 * Copies the sprite of the object's own image to the other windows after the base class has
 * handled the drop; unset windows are skipped, and without an own image nothing is copied.
 */
#include "arrangement_games/kids_room/KidsRoomWindowPlaceHolder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void KidsRoomWindowPlaceHolder::OnEnable() { _primaryWindow = GetComponent<engine::Image>(); }

void KidsRoomWindowPlaceHolder::OnItemPlaced(const std::string& itemName) {
    KidsRoomPlaceholder::OnItemPlaced(itemName);
    const engine::Image* primary = _primaryWindow.Get();
    if (!primary) return;
    for (const auto& window : _windows) {
        engine::Image* other = window.Get();
        if (!other) continue;
        other->SetSprite(primary->GetSprite());
        other->SetAlpha(1.0f);
    }
}
