/*
 * Fills the dialog, shows it and runs the chosen button's action once it has closed. Each set-data
 * operation stores the new action, clears those of the other buttons, registers the back-key
 * action and then activates the panel. A button goes through CloseThen, which queues its action on
 * CallBackOnPanelDeactivate and starts the fade. New data set before the fade ends drops that
 * queued action.
 */
#include "ui/dialogs/UIPopupBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "main_menu/FerrisWheelController.h"
#include "platform/Platform.h"
#include "ui/utilities/DelegatesExtensions.h"
#include "ui/back_key/HardwareInputManager.h"

namespace {

constexpr const char* kSplashScene = "Splash";
constexpr double kImageColorSeconds = 0.5;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* target = object.Get()) target->SetActive(shown);
}

bool DeviceHasNetwork() {
    auto* world = engine::World::Current();
    return world && world->Service<platform::Platform>().Get<platform::Reachability>().PlatformReachable();
}

}  // namespace

// The action is kept twice, for the OK button and for the back key, so it is copied first and
// moved only in the last use.
void UIPopupBox::SetDataOk(const std::string& text, EDialogBoxSizes size, std::function<void()> onOk) {
    engine::Log::AppError("The popup Debug log2");
    AdjustDialogSize(size);
    ResetFormat();
    text_ = text;
    if (auto* description = Description.Get()) description->SetText(text);
    OnClickOk = onOk;
    OnClickYes = nullptr;
    OnClickNo = nullptr;
    OnClickClose = nullptr;
    SetButtons(false, true, false);
    ShowDescription(true);
    SetHardwareBack(std::move(onOk));
    engine::Log::RunReport("[dialog] " + text);
    ActivatePanel(false);
}

// The back key counts as No here, so it never triggers the Yes action.
void UIPopupBox::SetDataYesNo(const std::string& text, EDialogBoxSizes size, std::function<void()> onYes,
                              std::function<void()> onNo) {
    engine::Log::AppError("The popup Debug log1");
    AdjustDialogSize(size);
    ResetFormat();
    text_ = text;
    if (auto* description = Description.Get()) description->SetText(text);
    OnClickYes = std::move(onYes);
    OnClickNo = onNo;
    OnClickOk = nullptr;
    OnClickClose = nullptr;
    SetButtons(true, false, false);
    ShowDescription(true);
    SetHardwareBack(std::move(onNo));
    engine::Log::RunReport("[dialog] " + text);
    ActivatePanel(false);
}

void UIPopupBox::SetDataImageAnnouncement(engine::SpritePtr picture, EDialogBoxSizes size,
                                          std::function<void()> onClose) {
    // Leaves before anything changes, so a dialog already shown keeps its content and actions.
    if (!picture) return;
    AdjustDialogSize(size);
    if (auto* image = ImageAnnouncement.Get()) image->SetSprite(picture);
    OnClickClose = onClose;
    OnClickYes = nullptr;
    OnClickNo = nullptr;
    OnClickOk = nullptr;
    SetButtons(false, false, true);
    ShowDescription(false);
    SetHardwareBack(std::move(onClose));
    text_ = picture->Name();
    engine::Log::RunReport("[dialog] " + text_);
    ActivatePanel(false);
}

void UIPopupBox::SetButtons(bool yesNo, bool ok, bool close) {
    SetShown(YesButton, yesNo);
    SetShown(NoButton, yesNo);
    SetShown(OKButton, ok);
    SetShown(CloseButton, close);
}

void UIPopupBox::ShowDescription(bool text) {
    if (auto* description = Description.Get()) description->GetGameObject()->SetActive(text);
    if (auto* image = ImageAnnouncement.Get()) image->GetGameObject()->SetActive(!text);
}

// Must run before ActivatePanel, and replaces whatever the previous data registered. An empty
// action adds nothing to the list, and hardwareBackAdded_ then stays false so that no stale key is
// removed later.
void UIPopupBox::SetHardwareBack(std::function<void()> action) {
    // A dialog shown over a shown one would otherwise leave the earlier action on the list for good.
    if (hardwareBackAdded_) HardwareInputManager::OnBack.Remove(hardwareBackKey_);
    hardwareBackAdded_ = false;
    // New data overrides a button pressed a moment ago, whose action would otherwise run on the next close.
    CallBackOnPanelDeactivate.Remove(pendingButtonKey_);
    CurrentHardwareBack = std::move(action);
    if (CurrentHardwareBack) {
        hardwareBackKey_ = HardwareInputManager::OnBack.Add(CurrentHardwareBack);
        hardwareBackAdded_ = true;
    }
}

void UIPopupBox::ActivatePanel(bool quick) {
    shown_ = true;
    UIPanel::ActivatePanel(quick);
    TouchMainMenuWheel();
}

void UIPopupBox::DeactivatePanel(bool quick) {
    shown_ = false;
    UIPanel::DeactivatePanel(quick);
    // The back-key action goes as soon as closing starts, not when the fade ends, so a back press
    // during the fade does not run it.
    if (hardwareBackAdded_) HardwareInputManager::OnBack.Remove(hardwareBackKey_);
    hardwareBackAdded_ = false;
    TouchMainMenuWheel();
}

void UIPopupBox::TouchMainMenuWheel() {
    auto* scenes = engine::SceneManager::Current();
    // The wheel is left alone while the splash scene is active.
    if (scenes && scenes->ActiveSceneName() == kSplashScene) return;
    if (auto* wheel = FerrisWheelController::instance.Get()) wheel->RemoveMainMenuSub();
}

void UIPopupBox::OnOk() { CloseThen(&UIPopupBox::OnClickOk, true); }

void UIPopupBox::OnYes() {
    engine::Log::AppInfo(" on yes ");
    CloseThen(&UIPopupBox::OnClickYes, false);
}

void UIPopupBox::OnNo() { CloseThen(&UIPopupBox::OnClickNo, false); }

void UIPopupBox::OnClose() { CloseThen(&UIPopupBox::OnClickClose, false); }

// Takes a pointer to the member, not the function itself, so the action is looked up when the fade
// ends. The handler is added before DeactivatePanel so that it is already in place whenever the
// panel reports it has closed.
void UIPopupBox::CloseThen(Action action, bool markFirstOk) {
    engine::Ref<UIPopupBox> self(this);
    pendingButtonKey_ = CallBackOnPanelDeactivate.Add([self, action, markFirstOk] {
        if (!self) return;
        // Run from a copy: an action that shows the dialog again replaces the stored one while it runs.
        const std::function<void()> run = (*self).*action;
        DelegatesExtensions::SafeInvoke(run);
        // The action may have destroyed the dialog, so the reference is checked again. Clear
        // empties the whole list, so this handler does not run again at the next close, and
        // handlers added by others go with it.
        if (self) self->CallBackOnPanelDeactivate.Clear();
        // Only OK passes markFirstOk, and the key is written just once, after the action has run.
        if (markFirstOk && !engine::PlayerPrefs::HasKey(kFirstTimeInternetFalseKey)) {
            engine::PlayerPrefs::SetString(kFirstTimeInternetFalseKey, "True");
        }
    });
    DeactivatePanel(false);
}

// After SetDataOk or SetDataYesNo, OnClickClose is null, so this path closes the dialog without a
// button action of its own; their back action comes from the back-key list.
void UIPopupBox::Update() {
    auto* input = engine::Input::Current();
    if (!input || !input->BackKeyDown() || !IsPanelActive || !DeviceHasNetwork()) return;
    engine::Log::AppError("On Splash Close");
    OnClose();
}

void UIPopupBox::SetTextProperties(engine::TextAnchor alignment, engine::Text::FontStyle style,
                                   std::optional<engine::Color> color) {
    auto* description = Description.Get();
    if (!description) return;
    description->SetAlignment(alignment);
    description->SetFontStyle(style);
    description->SetColor(color.value_or(engine::Color::White()));
}

// Both text operations call this first, so a caller's own SetTextProperties must come after
// SetDataOk or SetDataYesNo, or it is lost.
void UIPopupBox::ResetFormat() { SetTextProperties(engine::TextAnchor::MiddleCenter, engine::Text::FontStyle::Normal); }

// Shows the picture without hiding the text or changing buttons, unlike SetDataImageAnnouncement;
// with no colour given it fades to white over half a second.
void UIPopupBox::SetImageProperties(engine::SpritePtr picture, std::optional<engine::Color> color) {
    auto* image = ImageAnnouncement.Get();
    if (!image) return;
    image->SetSprite(std::move(picture));
    image->GetGameObject()->SetActive(true);
    engine::UiTweens::ColorTo(image, color.value_or(engine::Color::White()), kImageColorSeconds);
}

void UIPopupBox::dummyyes() { engine::Log::AppInfo(" you are dummy only"); }
