#include "media/interactive_rhymes/InteractiveRhymeController.h"

#include "ui/back_key/HardwareInputManager.h"

void InteractiveRhymeController::OnDisable() { HardwareInputManager::OnBack.Clear(); }
