/*
 * Copies the wall image's sprite and colour to the strip while the wall is active in the
 * hierarchy, writing only what differs.
 */
#include "arrangement_games/kids_room/KidsRoomBgExtension.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void KidsRoomBgExtension::Update() {
    engine::Image* wall = bgImage.Get();
    engine::Image* strip = bgExtensionImage.Get();
    if (!wall || !strip || !wall->GetGameObject()->ActiveInHierarchy()) return;
    if (strip->GetSprite() != wall->GetSprite()) strip->SetSprite(wall->GetSprite());
    if (strip->GetColor() != wall->GetColor()) strip->SetColor(wall->GetColor());
}
