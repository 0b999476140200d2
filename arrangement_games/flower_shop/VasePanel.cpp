/*
 * Hands the tapped look to the stored action, if there is one, then hides the panel.
 */
#include "arrangement_games/flower_shop/VasePanel.h"

#include "engine/core/GameObject.h"

void VasePanel::OnButtonClick(const engine::SpritePtr& sprite) {
    if (action) action(sprite);
    GetGameObject()->SetActive(false);
}
