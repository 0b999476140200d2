#include "media/interactive_rhymes/InteractiveRhymeController.h"

#include "ui/HardwareInputManager.h"

void InteractiveRhymeController::OnDisable() { HardwareInputManager::OnBack.Clear(); }
