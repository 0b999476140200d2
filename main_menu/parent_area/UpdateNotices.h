#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UIPanel;

// The main menu's notices: the badge over the notification control, the update popup for parents (its
// button opens the app's store page) and the once-a-version new-content popup. The menu places one; the
// wheel's CheckNotificationCondition asks it, 3 s after the menu starts and whenever the remote
// new-content popup closes.
class UpdateNotices : public engine::Component {
public:
    static constexpr const char* kOpenCountKey = "mainmenuopencount";
    static constexpr const char* kShowUpdatePopupKey = "show_update_popup";
    static constexpr const char* kShowContentPopupKey = "show_content_popup";
    static constexpr const char* kPostersSeenKey = "PostersSeen";
    static constexpr int kSecondUpdateCheck = 15;
    static constexpr double kFirstCheckDelay = 3.0;
    static constexpr double kPopupDelay = 0.3;

    static UpdateNotices* Current() { return current_.Get(); }

    // Set in the scene.
    engine::Ref<engine::GameObject> NotificationIcon;
    engine::Ref<engine::Text> NotificationText;
    engine::Ref<UIPanel> contentUpdate;
    engine::Ref<UIPanel> appUpdate;
    engine::Ref<engine::Text> UpdateContentText;
    bool isContentUpdatePopUpActivate = true;
    int NotificaitonCount = 0;

    void CheckNotificationCondition();
    void AppUpdateProperties(bool show);
    void OpenPanels();
    void OnAppUpdateClick();
    void OnAppUpdatetClose();
    void ContentUpdateProperties(bool show);
    void OnContentClickOpen();
    void OnContentClick();

    // The app's version against the remote one, both read as decimal numbers; nothing when the app's
    // version does not read as a number.
    static std::optional<int> CompareAppWithRemote();

protected:
    void Awake() override;

private:
    // False when there is no such panel.
    static bool ShowPanel(UIPanel* panel, bool show);
    void CheckUpdateNotice();
    bool ContentPopupDue() const;

    static inline engine::Ref<UpdateNotices> current_;
};
