/*
 * Connects the overlay's Done press and the disabling of a tool's copy to the salon controller.
 * Both hooks look up the instance when they fire, so with no live controller they do nothing.
 */
#include "roleplay_games/pet_salon/PetSaloonGameController.h"

#include "activity_framework/SceneHooks.h"
#include "engine/core/GameObject.h"

void PetSaloonGameController::RegisterSceneHooks() {
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    hooks.donePressed = [] {
        if (PetSaloonGameController* salon = instance.Get(); salon && salon->FinalAreaStarEffect)
            salon->FinalAreaStarEffect->SetActive(false);
    };
    hooks.copyDisabled = [](const std::string& copyName) {
        for (const ToolSound& sound : kToolSounds) {
            if (copyName != sound.tool) continue;
            if (PetSaloonGameController* salon = instance.Get()) salon->StopAudio(sound.index);
        }
    };
}
