/*
 * Runs the garnishing around the base class's own start and end. Starting shows the chosen dish
 * and ties the Done button to the result screen; ending hides the dishes and unties the button.
 * Without a controller both stop after the base call.
 */
#include "arrangement_games/pizza_burger_pasta/PBPDecorationPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/pizza_burger_pasta/PBPGameController.h"
#include "engine/core/GameObject.h"

using com::Merrowin::Core::GameHUDManager;

void PBPDecorationPhase::StartPhase() {
    DecorationPhase::StartPhase();
    PBPGameController* cook = PBPGameController::instance.Get();
    if (!cook) return;
    engine::GameObject* dish = cook->ChosenDish();
    for (const auto& each : cook->placeholders) {
        // With no chosen dish the comparison fails for every set placeholder, so all of them are
        // hidden.
        if (each) each->SetActive(each.Get() == dish);
    }
    // A missed drop shakes the dish.
    if (dish) cook->shakeObj = dish;
    const TutorialController* tutorial = TutorialController::Instance();
    if (GameHUDManager* hud = GameHUDManager::SP.Get()) {
        // A missing tutorial controller counts as the tutorial being off, so the button shows.
        hud->SetActiveTutorialButton(!(tutorial && tutorial->IsTutorialOn()));
        // Removing first keeps a repeated start from registering the same handler twice.
        hud->RemoveDoneButtonListener(cook, &PBPGameController::ShowResultScreen);
        hud->AddOnDoneClickedListener(cook, &PBPGameController::ShowResultScreen);
    }
}

void PBPDecorationPhase::EndPhase() {
    DecorationPhase::EndPhase();
    PBPGameController* cook = PBPGameController::instance.Get();
    if (!cook) return;
    if (GameHUDManager* hud = GameHUDManager::SP.Get())
        hud->RemoveDoneButtonListener(cook, &PBPGameController::ShowResultScreen);
    for (const auto& each : cook->placeholders) {
        if (each) each->SetActive(false);
    }
}
