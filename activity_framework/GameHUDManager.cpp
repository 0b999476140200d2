#include "activity_framework/GameHUDManager.h"

#include "engine/core/GameObject.h"

namespace com::Merrowin::Core {

void GameHUDManager::Awake() { SP = this; }

void GameHUDManager::DisablebackButton() {
    if (backButton) backButton->SetActive(false);
}

}  // namespace com::Merrowin::Core
