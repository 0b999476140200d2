/*
 * Polls the image each frame and acts only while its alpha is exactly 1; the active checks keep
 * later frames from switching the objects again.
 */
#include "arrangement_games/kids_room/RoomArrengementAnimHandeler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void RoomArrengementAnimHandeler::Update() {
    const engine::Image* filled = image.Get();
    if (!filled || filled->Alpha() != 1.0f) return;
    if (engine::GameObject* shown = enableItem.Get(); shown && !shown->ActiveSelf()) shown->SetActive(true);
    if (engine::GameObject* hidden = disableItem.Get(); hidden && hidden->ActiveSelf()) hidden->SetActive(false);
}
