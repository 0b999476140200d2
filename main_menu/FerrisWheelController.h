#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/events/IBeginDragHandler.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "ui/scene_loading/EScenes.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class AudioController;
class FerrisCabin;
class ScrollRectSnap;

// The main-menu wheel: the scene's controller for as long as the main-menu scene lives. It owns the back
// key while it lives (the whole HardwareInputManager::OnBack list), shows the edition's cabin looks and
// hides the categories the remote settings switch off, retries the remote settings when they never
// arrived, clears away the start-up posters, slides the wheels in on the way from "Splash" or puts the
// scroll back where the last visit left it, and checks the notices 3 s after entry. A cabin tap opens its
// category (after a rewarded ad where the Merrowin edition marks the cabin), one load per visit. The back
// key on the menu opens the parental gate, whose success quits the app. It sits on the menu's scroll view:
// a drag there sounds, and a press sets the tap guard of the particle controller.
class FerrisWheelController : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IPointerDownHandler {
public:
    static constexpr double kBackStepDelay = 0.03;
    static constexpr double kEntryDelay = 0.4;
    static constexpr double kEntrySeconds = 0.9;
    // The slide starts at least this far left, and far enough that the whole row starts off screen.
    static constexpr float kEntryStartX = -2000.0f;
    static constexpr double kNoticeDelay = 3.0;
    static constexpr double kPageRestoreDelay = 0.1;
    static constexpr const char* kFirstTimeInternetFalseKey = "FirstTimeInternetFalse";
    static constexpr const char* kMainmenuPageKey = "MainmenuPage";
    static constexpr const char* kClickTag = "OnClick";
    static constexpr const char* kDragTag = "drag";
    static constexpr const char* kQuitLog = "quitted the app";
    static constexpr const char* kNoInternetText = "No Internet Connection!!!";

    // The cabin table: key and scene, in wheel order.
    static inline const std::vector<std::pair<std::string, EScenes>> Menuitems = {
        {"Activity", EScenes::ActivitySelection},
        {"Learning", EScenes::LearningWheel},
        {"Rhymes", EScenes::Video},
        {"Shows", EScenes::Video},
        {"Story", EScenes::Story},
        {"Speech", EScenes::Speech},
        {"BabyPhoneMain", EScenes::BabyPhoneMain},
        {"FlowerShopNew", EScenes::FlowerShopNew},
        {"FarmAnimals", EScenes::FarmAnimals},
        {"KidsRoomArrangement", EScenes::KidsRoomArrangement},
        {"BirthdayPartyArrangement", EScenes::BirthdayPartyArrangement},
        {"KidsDressingMain", EScenes::KidsDressingMain},
        {"KidsSaloon", EScenes::KidsSaloon},
        {"IcecreamMaker", EScenes::IcecreamMaker},
        {"PBPMain", EScenes::PBPMain},
        {"BakeryMain", EScenes::BakeryMain},
        {"JuicerMain", EScenes::JuicerMain},
        {"VehicleWash", EScenes::VehicleWash},
        {"VehicleAssemblyNew", EScenes::VehicleAssemblyNew},
        {"PetSaloonMain", EScenes::PetSaloonMain},
    };

    // The scene name of the category opened last, the Unix time its load began, and the seconds an
    // activity spent (written by the activities).
    static inline std::string ACTIVITY_NAME;
    static inline double ACTIVITY_START_TIME = 0.0;
    static inline double ACTIVITY_SPENT_TIME = 0.0;
    // The menu's horizontal scroll position (0 to 1) when the scene last ended.
    static inline float MainMenuScrollValue = 0.0f;

    // The live controller; empty once its scene has gone.
    static inline engine::Ref<FerrisWheelController> instance;

    // Set in the scene.
    engine::Ref<engine::ScrollRect> NewMainMenuScroll;
    engine::Ref<engine::GameObject> mainMenuScroll;  // carries the page snap
    engine::Ref<engine::RectTransform> WheelCenter;  // slides in from "Splash"
    engine::Ref<AudioController> audioController;
    // Each edition's cabin looks; the Merrowin set starts with the rhymes, shows and stories looks.
    std::vector<engine::Ref<engine::GameObject>> MenuIconsMerrowin;
    std::vector<engine::Ref<engine::GameObject>> MenuIconsMossyPip;
    bool isClicked = false;  // true: taps skip the rewarded-ad gate
    // The notification badge and its number.
    engine::Ref<engine::GameObject> NotificationIcon;
    engine::Ref<engine::Text> NotificationText;
    int NotificaitonCount = 0;

    engine::Ref<ScrollRectSnap> MenuPageSnap;

    static FerrisWheelController* Instance() { return instance.Get(); }
    // The position of the first entry of that key; -1 for none.
    static int IndexOfKey(const std::string& key);

    void OnClick(FerrisCabin* cabin);
    void SwitchToSubCategories(FerrisCabin* cabin);
    void OnClickFerris(const std::string& category, const std::string& sceneName, int index);
    void LoadSceneAfterDelay(const std::string& category, int index, const std::string& sceneName);
    static void MerrowinAudioCheck(const std::string& sceneName);
    void OnDragStarted();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void RemoveMainMenuSub();
    void ResetBackButtonSubscriptions();
    void OnBack();
    void CheckNotificationCondition();
    // Whether a tap has started its category's road in this visit (later taps start nothing).
    bool CategoryOpening() const { return opening_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckFirstTimeOffline();
    void RetryRemoteConfig();
    void ShowEditionIcons();
    void BackStep();
    void DestroyPoster();
    void StartEntrySlide();
    float EntryStartX() const;
    static void OnLoadFailed();

    bool opening_ = false;
    engine::TweenHandle entry_;

    static inline bool contentPopupChecked_ = false;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(
        ACTIVITY_NAME, ACTIVITY_START_TIME, ACTIVITY_SPENT_TIME, MainMenuScrollValue, contentPopupChecked_);
};
