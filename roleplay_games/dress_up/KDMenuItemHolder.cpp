#include "roleplay_games/dress_up/KDMenuItemHolder.h"

#include "roleplay_games/dress_up/KDGameController.h"

void KDMenuItemHolder::OnMenuItemClick() {
    MenuItemHolder::OnMenuItemClick();
    if (auto* game = com::Merrowin::Core::KDGameController::instance.Get()) game->ApplyScrollLimit(CategoryName());
}
