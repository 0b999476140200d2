/*
 * Runs the closing screen: StartPhase clears the overlay's buttons, cheers, opens the popup and
 * puts a rescaled copy of the chosen glass under itemPos. EndPhase puts the overlay's sorting
 * order back and destroys the copy. placeholder holds the copy between the two calls, and the
 * original glass is left as it was.
 */
#include "arrangement_games/juicer/JuicerResultPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "arrangement_games/juicer/JuicerGameController.h"
#include "arrangement_games/juicer/JuicerTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"

namespace com::Merrowin::juicer {

namespace {
constexpr auto& kProfile = JuicerTable::kProfile;
}

void JuicerResultPhase::StartPhase() {
    ResultPhase::StartPhase();
    if (auto* hud = Core::GameHUDManager::SP.Get()) {
        hud->SetActiveTutorialButton(false);
        hud->SetActiveDoneButton(false);
        hud->SetActiveBackButton(false);
    }
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayCheerUp();
    if (DialogBoxController* dialogs = DialogBoxController::Instance.Get()) {
        // The canvas reference is captured by value, so the callback does not depend on this phase
        // still being there; the check covers a canvas destroyed in the meantime.
        dialogs->OpenResultScreenPopup([canvas = commonCanvas] {
            if (canvas) canvas->SetSortingOrder(kProfile.overlayOrderUnderPopup);
        });
    }
    JuicerGameController* game = JuicerGameController::instance.Get();
    const auto glass = game ? game->SelectedIndexIn(game->placeholders.size(), "placeholders") : std::nullopt;
    const engine::GameObject* decorated = glass ? game->placeholders[*glass].Get() : nullptr;
    if (!decorated || !itemPos) return;
    // A copy left from an earlier start is removed first, so that two glasses don't overlap at
    // itemPos.
    if (placeholder) engine::Object::Destroy(placeholder.Get());
    engine::GameObject* copy = engine::Instantiate(decorated, itemPos.Get(), false);
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->GetTransform()->SetLocalScale({kProfile.resultScale, kProfile.resultScale, kProfile.resultScale});
    copy->SetActive(true);
    placeholder = copy;
}

void JuicerResultPhase::EndPhase() {
    ResultPhase::EndPhase();
    if (commonCanvas) commonCanvas->SetSortingOrder(kProfile.overlayOrder);
    if (placeholder) engine::Object::Destroy(placeholder.Get());
    placeholder = nullptr;
}

}  // namespace com::Merrowin::juicer
