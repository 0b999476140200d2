/*
 * Converts a world position that belongs to a category button into screen pixels before the base
 * class handles it; any other position goes through unchanged.
 */
#include "arrangement_games/birthday_party/BirthdayPartyTutorialManager.h"

#include "activity_framework/game_menus/MenuItemHolder.h"
#include "arrangement_games/birthday_party/BirthdayPartyMenuController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void BirthdayPartyTutorialManager::ToggleScale(const engine::Vector3& position, bool enabled) {
    const auto* menu = engine::GameObject::FindObjectOfType<BirthdayPartyMenuController>();
    const engine::Camera* camera = engine::Camera::Main();
    if (menu && camera) {
        for (const auto& holder : menu->menuItemHolders) {
            // A button is recognised only by its position equalling the one passed, so an offset
            // point falls through unconverted.
            if (holder && holder->GetTransform()->Position() == position) {
                MenuTutorialController::ToggleScale(camera->WorldToScreenPoint(position), enabled);
                return;
            }
        }
    }
    MenuTutorialController::ToggleScale(position, enabled);
}
