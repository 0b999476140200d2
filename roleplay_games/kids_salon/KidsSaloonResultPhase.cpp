/*
 * Closes the game by showing the chosen kid beside the result popup. StartPhase zooms out and
 * hides the tutorial pointer at once, then waits for the profile's delay before the cheer and the
 * popup, whose callback leads to ShowResult. Without a dialog controller ShowResult runs directly.
 * The game controller picks the kid from resultItems, so that list has to follow the kids' order.
 */
#include "roleplay_games/kids_salon/KidsSaloonResultPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonTable.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/DialogBoxController.h"

void KidsSaloonResultPhase::OnEnable() {
    if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) {
        hud->SetActiveDoneButton(false);
        hud->SetActiveTutorialButton(false);
    }
}

void KidsSaloonResultPhase::StartPhase() {
    ResultPhase::StartPhase();
    if (ZoomInAndOut* zoom = ZoomInAndOut::instance.Get()) zoom->ZoomOutForDone();
    if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    Invoke("DelayForPopup", KidsSaloonTable::kProfile.resultPopupDelay, [this] {
        if (auto* audio = MerrowinAudioController::Instance()) audio->PlayCheerUp();
        DialogBoxController* dialogs = DialogBoxController::Instance.Get();
        if (!dialogs) {
            ShowResult();
            return;
        }
        // The popup's callback may run after the phase is gone, so it holds a Ref and checks it
        // instead of capturing this.
        dialogs->OpenResultScreenPopup([self = engine::Ref<KidsSaloonResultPhase>(this)] {
            if (self) self->ShowResult();
        });
    });
}

void KidsSaloonResultPhase::ShowResult() {
    const KidsSaloonGameController* game = KidsSaloonGameController::instance.Get();
    engine::GameObject* kid = game ? game->SelectedOf(resultItems) : nullptr;
    engine::Transform* anchor = resultImage.Get();
    if (!kid || !anchor) return;
    // The styled kid itself moves beside the popup: the scene reloads after the result anyway.
    kid->GetTransform()->SetParent(anchor, false);
    // The kid brings its local position and scale from the salon stage, so both are replaced to
    // fit the new parent.
    kid->GetTransform()->SetLocalPosition({0, 0, 0});
    kid->GetTransform()->SetLocalScale({resultScale, resultScale, 1});
    kid->SetActive(true);
    if (engine::GameObject* shown = anchor->GetGameObject()) shown->SetActive(true);
    engine::Log::Info("kids salon: result");
}
