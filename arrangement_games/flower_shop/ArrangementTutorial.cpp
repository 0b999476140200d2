#include "arrangement_games/flower_shop/ArrangementTutorial.h"

#include <algorithm>

#include "activity_framework/game_menus/CommonLockableController.h"
#include "arrangement_games/flower_shop/FlowerGameController.h"
#include "activity_framework/game_menus/MenuItemHolder.h"
#include "arrangement_games/flower_shop/FlowerShopTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"

namespace com::Merrowin::Tutorial {

namespace {
constexpr const char* kFlowerShop = "FlowerShopNew";
}  // namespace

void ArrangementTutorial::SetPath(engine::Transform* from, engine::Transform* to) {
    fromPos = from;
    toPos = to;
    // The hand lives on the overlay, in screen pixels; the menu and the pots on the scene's camera canvas, so
    // the hand is put on the pot's place on the screen.
    const engine::Camera* camera = engine::Camera::Main();
    if (to && camera) ToggleScale(camera->WorldToScreenPoint(to->Position()), true);
}

void ArrangementTutorial::PointAtCategory(const std::string& category) {
    const engine::Camera* camera = engine::Camera::Main();
    const auto* menu = engine::GameObject::FindObjectOfType<CommonLockableController>();
    if (!camera || !menu || !IsTutorialOn()) return;
    for (const auto& holder : menu->menuItemHolders) {
        if (holder && holder->CategoryName() == category) {
            ToggleScale(camera->WorldToScreenPoint(holder->GetTransform()->Position()), true);
            return;
        }
    }
}

void ArrangementTutorial::PointAtLastShown() {
    // Once every category is used the menu has put the hand on Done, in the overlay's own pixels.
    if (ClickTutorialDoneList.empty() || TotalMenuItemsString.size() >= FlowerShopTable::kCategories.size()) return;
    PointAtCategory(ClickTutorialDoneList.back());
}

void ArrangementTutorial::StartDragAnim() {
    if (!CanShow) return;
    if (potPositionsSet.empty()) {
        const FlowerGameController* game = FlowerGameController::instance.Get();
        const int shop = game ? game->SelectedItemId() : 0;
        for (const TutorialEndPosition& record : potPositions) {
            if (record.id != shop) continue;
            potPositionsSet = record.endPositions;
            break;
        }
    }
    // Every pot has been shown: nothing left to point at.
    if (Indexs < 0 || static_cast<std::size_t>(Indexs) >= potPositionsSet.size()) return;
    SetPath(fromPos.Get(), potPositionsSet[static_cast<std::size_t>(Indexs)].Get());
}

void ArrangementTutorial::OnItemPlaced(const std::string& category, engine::Transform* /*parent*/) {
    ChangeTutorialPath(category);
    const auto* scenes = engine::SceneManager::Current();
    if (!scenes || scenes->ActiveSceneName() != kFlowerShop) return;
    if (auto* menu = engine::GameObject::FindObjectOfType<CommonLockableController>()) menu->OnItemUsed(category);
}

void ArrangementTutorial::ChangeTutorialPath(const std::string& category) {
    if (std::find(TotalMenuItemsString.begin(), TotalMenuItemsString.end(), category) != TotalMenuItemsString.end())
        return;
    TotalMenuItemsString.push_back(category);
    if (!potPositionsSet.empty()) potPositionsSet.erase(potPositionsSet.begin());
}

}  // namespace com::Merrowin::Tutorial
