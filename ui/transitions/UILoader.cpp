/*
 * Sets up the overlay with a spinner that follows the time scale, and keeps a parentless loader
 * across scene loads.
 */
#include "ui/transitions/UILoader.h"

#include "engine/core/Object.h"

void UILoader::Awake() {
    ShowText(false);
    UseOwnCanvas();
    BuildSpinner(false);
    OverlaySingleton::Awake();
    if (GetTransform()->Parent() == nullptr) engine::Object::DontDestroyOnLoad(GetGameObject());
}
