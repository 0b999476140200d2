#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "ui/dialogs/EDialogBoxSizes.h"
#include "ui/dialogs/OverlaySingleton.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// The app's one global dialog: a text with OK, a text with Yes and No, or a picture with a close button.
// Each button hides the dialog at once and runs its action when the 0.2 s fade ends, so an action that
// shows the dialog again finds it closed. While shown, its current action is on the back-key list; the
// back key also closes it, but only while the device has any network. Headless runs report each text as
// "[dialog] TEXT".
class UIPopupBox : public OverlaySingleton<UIPopupBox> {
public:
    static constexpr const char* kContainerName = "PopUpContainer";
    static constexpr const char* kTemplatePath = "PopUpBox";
    static constexpr const char* kDuplicateLog = "Deleting duplicate";
    static constexpr bool kKeepInstanceOnQuit = true;
    static constexpr const char* kFirstTimeInternetFalseKey = "FirstTimeInternetFalse";
    static constexpr double kActionDelay = FadeDuration;

    static inline engine::WorldFlag& isSpawnedAlready = OverlaySingleton<UIPopupBox>::IsSpawnedAlready;

    std::function<void()> OnClickYes;
    std::function<void()> OnClickNo;
    std::function<void()> OnClickOk;
    std::function<void()> OnClickClose;
    std::function<void()> CurrentHardwareBack;
    engine::Ref<engine::GameObject> OKButton;
    engine::Ref<engine::GameObject> YesButton;
    engine::Ref<engine::GameObject> NoButton;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<engine::Image> ImageAnnouncement;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::RectTransform> ContainerPanel;
    int CriticalLayerSortingOrder = 1001;

    void SetDataOk(const std::string& text, EDialogBoxSizes size, std::function<void()> onOk);
    void SetDataYesNo(const std::string& text, EDialogBoxSizes size, std::function<void()> onYes,
                      std::function<void()> onNo);
    // Nothing happens without a picture.
    void SetDataImageAnnouncement(engine::SpritePtr picture, EDialogBoxSizes size, std::function<void()> onClose);

    void OnOk();
    void OnYes();
    void OnNo();
    void OnClose();
    // The OK button, for callers that press it in code.
    void PressOk() { OnOk(); }

    void SetTextProperties(engine::TextAnchor alignment, engine::Text::FontStyle style,
                           std::optional<engine::Color> color = std::nullopt);
    void ResetFormat();
    void SetImageProperties(engine::SpritePtr picture, std::optional<engine::Color> color = std::nullopt);
    void AdjustDialogSize(EDialogBoxSizes /*size*/) {}
    void dummyyes();

    // Shown by a set-data operation and not closed since (also during the fade-in).
    bool IsShown() const { return shown_; }
    // What it shows: the text, or the picture's name.
    const std::string& Text() const { return text_; }

    void ActivatePanel(bool quick) override;
    void DeactivatePanel(bool quick) override;

protected:
    void Update() override;

private:
    void SetButtons(bool yesNo, bool ok, bool close);
    void ShowDescription(bool text);
    // Puts the action on the back-key list in place of the one a shown dialog left there.
    void SetHardwareBack(std::function<void()> action);
    using Action = std::function<void()> UIPopupBox::*;
    void CloseThen(Action action, bool markFirstOk);
    void TouchMainMenuWheel();

    std::string text_;
    bool shown_ = false;
    engine::HandlerKey hardwareBackKey_;
    bool hardwareBackAdded_ = false;
    // The pending button's handler on CallBackOnPanelDeactivate, dropped when new data comes first.
    engine::HandlerKey pendingButtonKey_;
};
