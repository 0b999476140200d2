#include "roleplay_games/kids_salon/KidsSaloonGameController.h"

#include "activity_framework/SceneHooks.h"
#include "engine/core/GameObject.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"

void KidsSaloonGameController::RegisterSceneHooks() {
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    hooks.donePressed = [] {
        if (KidsSaloonGameController* salon = instance.Get(); salon && salon->AreaStarEffect)
            salon->AreaStarEffect->SetActive(false);
    };
    hooks.copyDisabled = [](const std::string& copyName) {
        for (const ToolSound& sound : kToolSounds) {
            if (copyName != sound.tool) continue;
            if (KidsSaloonGameController* salon = instance.Get()) salon->StopAudio(sound.index);
        }
    };
    // The complete menu offers Done only once the camera has zoomed out, and with the salon's stars.
    hooks.doneOfferDelay = [] {
        const ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
        return zoom && zoom->zoomedIn ? kDoneAfterZoomSeconds : 0.0;
    };
    hooks.offerDone = [](CommonLockableController&) {
        if (KidsSaloonGameController* salon = instance.Get(); salon && salon->AreaStarEffect) {
            salon->AreaStarEffect->SetActive(true);
        }
        return true;
    };
    // A category tap waits while the camera zooms.
    hooks.categoryClicked = [] {
        const ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
        return !(zoom && zoom->ZoomInBool);
    };
}
