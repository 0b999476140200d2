/*
 * Closes the game on the dressed kid: the start hides the HUD buttons, sets the popup canvas's
 * sorting order and opens the result popup, whose callback places a copy of the chosen kid at
 * itemPos. Without a dialog controller the kid is shown straight away. The end sets the canvas to
 * the restored order from DressUpTable.
 */
#include "roleplay_games/dress_up/KDResultPhase.h"

#include <optional>

#include "activity_framework/overlay/GameHUDManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "roleplay_games/dress_up/DressUpTable.h"
#include "roleplay_games/dress_up/KDGameController.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"

using com::Merrowin::Core::GameHUDManager;
using com::Merrowin::Core::KDGameController;

void KDResultPhase::StartPhase() {
    ResultPhase::StartPhase();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        hud->SetActiveBackButton(false);
        hud->SetActiveDoneButton(false);
        hud->SetActiveTutorialButton(false);
    }
    if (engine::Canvas* canvas = popupCanvas.Get()) canvas->SetSortingOrder(DressUpTable::kProfile.resultSortingOrder);
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayCheerUp();
    DialogBoxController* dialogs = DialogBoxController::Instance.Get();
    if (!dialogs) {
        ShowDressedKid();
        return;
    }
    // The callback holds a Ref, so it does nothing if the phase is gone by the time it runs.
    dialogs->OpenResultScreenPopup([self = engine::Ref<KDResultPhase>(this)] {
        if (self) self->ShowDressedKid();
    });
}

void KDResultPhase::ShowDressedKid() {
    KDGameController* game = KDGameController::instance.Get();
    engine::Transform* anchor = itemPos.Get();
    // dressedKid doubles as a guard: while it is set, a second call makes no second copy.
    if (!game || !anchor || dressedKid) return;
    const std::optional<std::size_t> kid = game->SelectedIndexIn(game->placeholders.size(), "placeholders");
    const engine::GameObject* original = kid ? game->placeholders[*kid].Get() : nullptr;
    if (!original) {
        engine::Log::Error("KDResultPhase: the chosen kid is missing; the result shows without it");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(original, anchor);
    // The root may carry the dressing phase's scale and banner position, so both are reset
    // relative to the anchor.
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    // The kid roots are switched off when the dressing phase ends, so the copy is activated
    // explicitly.
    copy->SetActive(true);
    dressedKid = copy;
}

void KDResultPhase::EndPhase() {
    ResultPhase::EndPhase();
    if (engine::Canvas* canvas = popupCanvas.Get())
        canvas->SetSortingOrder(DressUpTable::kProfile.restoredSortingOrder);
}
