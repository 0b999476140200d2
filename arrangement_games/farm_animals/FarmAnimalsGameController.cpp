/*
 * Installs the back hook that clears the barn count, and publishes the running controller in
 * instance, which the hook reads at each call.
 */
#include "arrangement_games/farm_animals/FarmAnimalsGameController.h"

#include "activity_framework/phases/GameController.h"
#include "activity_framework/phases/Phase.h"
#include "activity_framework/SceneHooks.h"
#include "arrangement_games/farm_animals/FarmItemPlaceholder.h"

void FarmAnimalsGameController::RegisterSceneHooks() {
    using com::Merrowin::Core::GameController;
    // The barn count is reset once the child has dragged something outside the variant selection; the
    // overlay's usual way out follows.
    com::Merrowin::Core::SceneHooks::For(kSceneName).back = [] {
        const auto* game = GameController::Instance();
        const com::Merrowin::Core::Phase* phase = game ? game->currentPhase.Get() : nullptr;
        // During variant selection the count is kept, even if an item was dragged; with no current
        // phase, the drag flag alone decides.
        if (phase && phase->Name() == kSelectionPhaseName) return false;
        const auto* farm = instance.Get();
        if (!farm || !farm->FirstItemDragged) return false;
        if (auto* barn = FarmItemPlaceholder::Instance.Get()) barn->OnclickBack();
        return false;
    };
}

void FarmAnimalsGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
}

// A back call after this finds no controller and leaves the barn count alone.
void FarmAnimalsGameController::OnDestroyChild() { instance = nullptr; }
