/*
 * Opens and closes the more-apps panel and fills it with icons over several frames. Start copies
 * the catalogue; the panel's activate and deactivate callbacks, added in Awake, start the filling
 * and clear the list. The filling is a coroutine, so it can still be running when the panel closes
 * or opens again, and it is stopped at both points.
 */
#include "main_menu/parent_area/OtherAppUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/parent_area/AppIcon.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"

void OtherAppUI::Awake() {
    UIPanel::Awake();
    instance_ = this;
    CallBackOnPanelActivate.Add([this] {
        // Two fillings at once would both add icons, so the earlier one is stopped before the next
        // starts.
        StopCoroutine(populating_);
        populating_ = StartCoroutine(Populate());
    });
    CallBackOnPanelDeactivate.Add([this] {
        if (audioController) audioController->StopAudio(nullptr);
        ClearIcons();
    });
}

void OtherAppUI::Start() {
    const auto* data = LocalDataManager::Instance();
    auto catalogue = data ? data->GetConfig<GameData::OtherAppCollection>(EConfigFileName::OtherApps) : std::nullopt;
    // No catalogue means an empty collection, and the panel opens without icons.
    _otherAppCollection = catalogue.value_or(GameData::OtherAppCollection{});
    _otherAppDatas = _otherAppCollection.OtherApps;
}

void OtherAppUI::SetOpenerInteractable(bool on) {
    if (!MoreAppUi) return;
    if (auto* button = MoreAppUi->GetComponent<engine::Button>()) button->SetInteractable(on);
}

void OtherAppUI::OpenPanel(bool askParental) {
    SetOpenerInteractable(false);
    if (audioController) audioController->PlayAudioByTag(kSoundTag);
    // Set before the panel is activated, because Populate passes it to each icon.
    askParentalControls = askParental;
    ActivatePanel(false);
    // Removing first keeps one handler when the panel is opened twice without a close.
    HardwareInputManager::OnBack.Remove(this, &OtherAppUI::ClosePanel);
    HardwareInputManager::OnBack.Add(this, &OtherAppUI::ClosePanel);
    // The opener was disabled above against repeated taps; it comes back after this delay whether
    // or not the panel is still open.
    Invoke("OpenerLock", kOpenerLockSeconds, [this] { SetOpenerInteractable(true); });
}

void OtherAppUI::ClosePanel() {
    HardwareInputManager::OnBack.Remove(this, &OtherAppUI::ClosePanel);
    // Icons still to come are not made.
    StopCoroutine(populating_);
    DeactivatePanel(false);
}

void OtherAppUI::ClearIcons() {
    if (!AppContainer) return;
    for (engine::Transform* child : std::vector(AppContainer->GetTransform()->Children()))
        engine::Object::Destroy(child->GetGameObject());
}

engine::Routine OtherAppUI::Populate() {
    // An opening over an open list starts the list afresh rather than adding a second copy.
    ClearIcons();
    co_await engine::Wait::Seconds(kFirstIconDelay);
    // Loops over a copy, since the member list could be replaced while the coroutine waits between
    // icons.
    for (const auto& app : std::vector(_otherAppDatas)) {
        // Checked on every round, as the template or the container may have gone during the wait.
        if (!AppIconPrefab || !AppContainer) co_return;
        engine::GameObject* icon = engine::Instantiate(AppIconPrefab.Get(), AppContainer->GetTransform());
        icon->SetActive(true);
        if (auto* appIcon = icon->GetComponent<AppIcon>()) {
            appIcon->SetData(app.AppName, app.ThumbnailLink, app.GooglePlayLink, app.AppStoreLink, app.AmazonAppsLink,
                             askParentalControls);
        }
        // One icon per frame spreads the cost of a long list.
        co_await engine::Wait::NextFrame();
    }
}
