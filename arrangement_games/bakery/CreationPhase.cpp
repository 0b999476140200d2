#include "arrangement_games/bakery/CreationPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"

namespace com::Merrowin::Core::Example {

void CreationPhase::UpdateBakeryGameStatus() {
    TutorialController* tutorial = TutorialController::Instance();
    const bool on = tutorial && tutorial->isTutorialOn;
    if (on) tutorial->EnableTutorial();
    if (auto* hud = GameHUDManager::SP.Get(); hud && hud->tutorialButton) hud->tutorialButton->SetActive(!on);
}

}  // namespace com::Merrowin::Core::Example
