#include "arrangement_games/farm_animals/FarmAnimalsGameController.h"

void FarmAnimalsGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
}

void FarmAnimalsGameController::OnDestroyChild() { instance = nullptr; }
