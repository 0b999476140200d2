/*
 * Forgets the previous target, then leaves the release to the base handler.
 */
#include "arrangement_games/bakery/BakeryItemDragHandler.h"

void BakeryItemDragHandler::OnPointerUp(engine::GameObject* carried) {
    closestDistance = nullptr;
    ItemDragHandler2::OnPointerUp(carried);
}
