#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The main-menu wheel. Made with each main-menu scene and then kept across scene loads, so the global
// dialog can reach it from any scene; a newer wheel replaces the one kept. It owns the back key while it
// lives (the whole HardwareInputManager::OnBack list), hides the categories the remote settings switch
// off, retries the remote settings when they never arrived, and clears away the start-up posters. The
// back key on the menu opens the parental gate, whose success quits the app.
class FerrisWheelController : public engine::Component {
public:
    static inline engine::Ref<FerrisWheelController> instance;

    static constexpr double kBackStepDelay = 0.03;
    static constexpr double kIntroSeconds = 1.5;
    static constexpr float kIntroStartAngle = -90.0f;
    static constexpr const char* kFirstTimeInternetFalseKey = "FirstTimeInternetFalse";
    static constexpr const char* kQuitLog = "quitted the app";

    // Set in the scene.
    engine::Ref<engine::Transform> wheel;  // turns; its cabins keep upright
    engine::Ref<engine::GameObject> rhymesIcon;
    engine::Ref<engine::GameObject> showsIcon;
    engine::Ref<engine::GameObject> storiesIcon;
    // The notification badge and its number.
    engine::Ref<engine::GameObject> NotificationIcon;
    engine::Ref<engine::Text> NotificationText;
    int NotificaitonCount = 0;

    void RemoveMainMenuSub();
    void ResetBackButtonSubscriptions();
    void OnBack();
    void DelayToDestroyPoster();
    void CheckNotificationCondition();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void CheckFirstTimeOffline();
    void RetryRemoteConfig();
    void HideDeactivatedCategories();
    void BackStep();
    static bool OnMainMenu();
    void StartIntroScroll();
    void RestoreScrollPosition();

    // Where the wheel stood when the menu was last left, restored on the next visit.
    static inline float savedAngle_ = 0.0f;
    static inline bool contentPopupChecked_ = false;
    engine::TweenHandle scroll_;
};
