/*
 * Builds the popup canvas with its layers and controllers, then adds the sounds and the screen
 * capture beside it under the scene's root. The canvas object is switched on last, when its parts
 * are connected.
 */
#include "activity_framework/SceneSystems.h"

#include "activity_framework/overlay/CommonPopupController.h"
#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/BaseScene.h"
#include "ui/popups/DialogBoxController.h"

namespace {

engine::GameObject* Layer(const char* name, engine::Transform* parent) {
    engine::GameObject* layer = engine::RectTransform::CreateObject(name, parent);
    engine::RectTransform::Of(layer)->StretchToParent();
    return layer;
}

}  // namespace

engine::GameObject* SceneSystems::Place(engine::Transform* sceneRoot) {
    engine::GameObject* root = engine::RectTransform::CreateObject("PopupCanvas", sceneRoot, false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kPopupSortingOrder);

    auto* host = root->AddComponent<BaseScene>();
    host->popupCanvas = canvas;
    // Made before the popup layer, so the backdrops come first in the canvas's child order.
    host->BgParent = Layer("Backdrops", root->GetTransform());
    host->PopupParent = Layer("Popups", root->GetTransform());
    // Needs the host made above, through which it reaches the popup layers.
    root->AddComponent<CommonPopupController>()->baseScene = host;
    root->AddComponent<DialogBoxController>();
    // This and the screen capture hang from the scene's root, so hiding the popup canvas does not
    // switch them off.
    MerrowinAudioController::Create(sceneRoot);
    engine::GameObject::Create("ScreenCaptureManager", sceneRoot)
        ->AddComponent<com::Merrowin::Utils::ScreenCaptureManager>();
    root->SetActive(true);
    // The popup canvas's object, not the scene root passed in.
    return root;
}
