#include "services/store_update/RemoteContentPopUpBox.h"

#include "engine/core/GameObject.h"
#include "main_menu/FerrisWheelController.h"
#include "services/store_update/RemoteContentChecker.h"
#include "ui/back_key/HardwareInputManager.h"

void RemoteContentPopUpBox::Awake() {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = GetGameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup_ = group;
}

void RemoteContentPopUpBox::SetData(std::shared_ptr<engine::Texture> picture, const std::string& timeText) {
    // Shown twice, it still closes with one press.
    HardwareInputManager::OnBack.Remove(this, &RemoteContentPopUpBox::Close);
    HardwareInputManager::OnBack.Add(this, &RemoteContentPopUpBox::Close);
    if (engine::RawImage* image = mainImage.Get()) image->SetTexture(std::move(picture));
    if (engine::Text* label = text.Get()) label->SetText(kTimeLeftText + timeText);
    Show(true);
}

void RemoteContentPopUpBox::Close() {
    HardwareInputManager::OnBack.Remove(this, &RemoteContentPopUpBox::Close);
    Show(false);
    RemoteContentChecker* checker = RemoteContentChecker::instance.Get();
    if (!checker || !checker->RemoteContentActive) return;
    checker->RemoteContentActive = false;
    checker->DownloadAndLoadContent();
    if (FerrisWheelController* wheel = FerrisWheelController::instance.Get()) wheel->CheckNotificationCondition();
}

bool RemoteContentPopUpBox::IsShown() const {
    const engine::CanvasGroup* group = canvasGroup_.Get();
    return group && group->Alpha() > 0.0f;
}

void RemoteContentPopUpBox::Show(bool shown) {
    engine::CanvasGroup* group = canvasGroup_.Get();
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
}
