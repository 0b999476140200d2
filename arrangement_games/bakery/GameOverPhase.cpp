/*
 * Opens the result popup and stands a scaled copy of the chosen bake in the scene. ShowBake is the
 * popup's callback, or runs directly when there are no dialogs, and it does the copying, sound and
 * placing. Restart and exit are passed on to the game controller and the scene loader.
 */
#include "arrangement_games/bakery/GameOverPhase.h"

#include <algorithm>

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "arrangement_games/bakery/BakeryTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"
#include "ui/scene_loading/AddressableManager.h"

namespace com::Merrowin::Core::Example {

void GameOverPhase::StartPhase() {
    ResultPhase::StartPhase();
    if (handPointer) handPointer->SetActive(false);
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) hud->SetActiveDoneButton(false);
    DialogBoxController* dialogs = DialogBoxController::Instance.Get();
    if (!dialogs) {
        ShowBake();
        return;
    }
    dialogs->OpenResultScreenPopup([self = engine::Ref<GameOverPhase>(this)] {
        if (self) self->ShowBake();
    });
}

void GameOverPhase::ShowBake() {
    const GameController* game = gameController ? gameController.Get() : GameController::Instance();
    const auto index = game ? game->SelectedIndexIn(resultItems.size(), "resultItems") : std::nullopt;
    engine::Transform* holder = resultImage.Get();
    // A missing selection, holder or item returns before anything changes, so a copy shown earlier
    // stays.
    if (!index || !holder || !resultItems[*index]) return;
    // The plate the bake stands on shows with it.
    for (engine::Transform* up = holder->Parent(); up; up = up->Parent()) {
        // An object active in the hierarchy has only active ancestors, so the climb can stop
        // there. With the parent off under an active grandparent, one object is switched on and
        // the loop ends.
        if (up->GetGameObject()->ActiveInHierarchy()) break;
        up->GetGameObject()->SetActive(true);
    }
    // The earlier copy goes first, so showing the bake again does not stack two on the plate.
    if (copy_) engine::Object::Destroy(copy_.Get());
    engine::GameObject* copy = engine::Instantiate(resultItems[*index].Get(), holder, false);
    copy->SetActive(true);
    copy_ = copy;
    if (auto* audio = MerrowinAudioController::Instance()) {
        audio->StopGameNarrationAudio();
        audio->PlayCheerUp();
    }
    if (auto* rect = engine::RectTransform::Of(copy)) rect->SetAnchoredPosition({0, 0});
    // An index past the table falls back to its last row: with three rows, index 4 would use row
    // 2. The table must hold at least one row, as the subtraction would wrap on an empty one.
    const BakeryTable::Bake& bake = BakeryTable::kBakes[std::min<std::size_t>(*index, BakeryTable::kBakes.size() - 1)];
    holder->SetLocalPosition(bake.resultPosition);
    copy->GetTransform()->SetLocalScale({bake.resultScale, bake.resultScale, bake.resultScale});
}

void GameOverPhase::OnRestartClicked() {
    if (GameController* game = gameController ? gameController.Get() : GameController::Instance()) game->Restart();
}

void GameOverPhase::OnExitClicked() {
    if (auto* addressables = AddressableManager::Instance()) addressables->HopscapeLoadScene("MainMenu");
}

}  // namespace com::Merrowin::Core::Example
