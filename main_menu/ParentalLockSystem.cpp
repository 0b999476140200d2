#include "main_menu/ParentalLockSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

engine::GameObject* ParentalLockSystem::BuildTemplate(engine::Transform* parent) {
    engine::GameObject* root = engine::RectTransform::CreateObject("ParentalLock", parent, false);
    engine::RectTransform::Of(root)->StretchToParent();
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    root->AddComponent<engine::CanvasGroup>();
    // Opened only by a caller; it starts hidden.
    root->AddComponent<ParentalLockSystem>()->isActiveOnStart = false;
    root->SetActive(true);
    return root;
}
