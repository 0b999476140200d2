/*
 * Reads the shared controller after the base has woken; a controller of another type leaves
 * Instance null.
 */
#include "activity_framework/phases/DemoGameController.h"

namespace com::Merrowin::Core::Example {

void DemoGameController::Awake() {
    GameController::Awake();
    Instance = dynamic_cast<DemoGameController*>(GameController::Instance());
}

}  // namespace com::Merrowin::Core::Example
