#include "roleplay_games/dress_up/KDGameController.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "activity_framework/SceneHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/state/LocalDataManager.h"
#include "ui/scenery/MoveGameObjectsForAds.h"

namespace com::Merrowin::Core {

void KDGameController::RegisterSceneHooks() {
    SceneHooks::For(kSceneName).donePressed = [] {
        if (KDGameController* dressing = instance.Get()) dressing->DisableAllEffects();
    };
    // The one scene whose layout makes room for the banner.
    MoveGameObjectsForAds::RegisterMove(kSceneName, [] {
        if (KDGameController* dressing = instance.Get()) dressing->MovePanel();
    });
}

void KDGameController::AwakeChild() {
    GameController::AwakeChild();
    instance = this;
}

void KDGameController::MovePanel() {
    Phase* phase = currentPhase.Get();
    if (!phase || phase->GetGameObject()->Name() != kDecorationPhaseName) return;
    LocalDataManager* manager = LocalDataManager::Instance();
    if (!manager || !manager->SaveData().IsAdAllowed() || !manager->IsHopscape) return;
    for (std::size_t i = 0; i < std::size(kBannerRoom); ++i) {
        engine::GameObject* kid = i < placeholders.size() ? placeholders[i].Get() : nullptr;
        if (!kid) {
            engine::Log::Error("KDGameController: placeholder " + std::to_string(i) +
                               " is missing; it cannot make room");
            continue;
        }
        kid->GetTransform()->SetLocalPosition(kBannerRoom[i]);
    }
}

void KDGameController::DisableAllEffects() {
    if (finalStarEffect) finalStarEffect->SetActive(false);
    for (const auto& effect : effects) {
        if (effect) effect->SetActive(false);
    }
}

}  // namespace com::Merrowin::Core
