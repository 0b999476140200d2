#include "arrangement_games/pizza_burger_pasta/PBPGameController.h"

#include <optional>

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/game_menus/CommonLockableController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

void PBPGameController::RegisterSceneHooks() {
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    hooks.menuCompleted = [](CommonLockableController&) {
        if (PBPGameController* dishes = instance.Get()) dishes->PlaySmokeAnimation();
    };
    // The food animation offers Done by itself, without the hand.
    hooks.offerDone = [](CommonLockableController& menu) {
        if (PBPGameController* dishes = instance.Get()) menu.StartCoroutine(dishes->PlayFoodsAnimation());
        return false;
    };
}

engine::GameObject* PBPGameController::Chosen(const std::vector<engine::Ref<engine::GameObject>>& list,
                                              const char* listName) const {
    const std::optional<std::size_t> index = SelectedIndexIn(list.size(), listName);
    return index ? list[*index].Get() : nullptr;
}

void PBPGameController::PlaySmokeAnimation() {
    if (engine::GameObject* smoke = Chosen(smokes, "smokes")) smoke->SetActive(true);
}

engine::Routine PBPGameController::PlayFoodsAnimation() {
    if (engine::GameObject* food = Chosen(foods, "foods")) food->SetActive(true);
    co_await engine::Wait::Seconds(kDoneAfterFoodSeconds);
    if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) hud->SetActiveDoneButton(true);
}
