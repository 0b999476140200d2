#include "media/interactive_rhymes/InteractiveRhymeController.h"

#include <chrono>

#include "engine/core/Time.h"
#include "main_menu/FerrisWheelController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/scene_loading/UISceneLoader.h"

void InteractiveRhymeController::OnEnable() {
    HardwareInputManager::OnBack.Add(this, &InteractiveRhymeController::MainMenu);
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
}

void InteractiveRhymeController::OnDisable() {
    HardwareInputManager::OnBack.Remove(this, &InteractiveRhymeController::MainMenu);
}

void InteractiveRhymeController::MainMenu() {
    const double now = std::chrono::duration<double>(engine::Time::UtcNow().time_since_epoch()).count();
    FerrisWheelController::ACTIVITY_SPENT_TIME = now - FerrisWheelController::ACTIVITY_START_TIME;
    if (auto* loader = UISceneLoader::Instance()) loader->LoadScene(UISceneLoader::kMainMenuScene, false);
}
