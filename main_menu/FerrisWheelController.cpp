/*
 * Takes the main menu from scene entry to the load of one tapped category. Awake claims the single
 * instance and the back key, Start then places the wheel or prepares its slide, and a timer checks
 * the notices later. A cabin tap runs through OnClick, in some cases a rewarded ad, then
 * SwitchToSubCategories and OnClickFerris to LoadSceneAfterDelay. The flag opening_ guards that
 * path: it is raised when a tap is accepted and lowered when the ad reports back or the load
 * fails, and the back key obeys it too. Scroll position and category details are static, so they
 * outlast the scene.
 */
#include "main_menu/FerrisWheelController.h"

#include <algorithm>
#include <chrono>

#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/constants/GlobalConstant.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "foundation/reachability/BRInternet.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/MainMenuScene.h"
#include "main_menu/ParentalLockSystem.h"
#include "main_menu/category_hub/MainPanel.h"
#include "main_menu/parent_area/UpdateNotices.h"
#include "media/videos/VideoPlayerDataManager.h"
#include "services/NewRemoteServices.h"
#include "services/ads/AdManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "services/store_update/RemoteContentChecker.h"
#include "services/store_update/RemoteUpdateChecker.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/dialogs/UIPopupBox.h"
#include "ui/pages/GameInitializer.h"
#include "ui/paging/ScrollRectSnap.h"
#include "ui/panels/UIPanel.h"
#include "ui/particles/ParticleController.h"
#include "ui/popups/PopupManager.h"
#include "ui/posters/TwennigPosters.h"
#include "ui/scene_loading/AddressableManager.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {
constexpr const char* kShowContentPopupKey = "show_content_popup";
constexpr const char* kSplashScene = "Splash";

struct SubActivityOfScene {
    const char* scene;
    SubActivities value;
};
// The make-and-play scenes, whose opening the tracker and the played list note.
constexpr SubActivityOfScene kMakeAndPlay[] = {
    {"BabyPhoneMain", SubActivities::BABY_PHONE},
    {"VehicleAssemblyNew", SubActivities::VEHICLE_ASSEMBLY},
    {"VehicleWash", SubActivities::VEHICLE_WASH},
    {"BakeryMain", SubActivities::KIDS_BAKERY},
    {"JuicerMain", SubActivities::JUICER},
    {"PBPMain", SubActivities::PIZZA_BURGER_PASTA},
    {"IcecreamMaker", SubActivities::ICECREAM_MAKER},
    {"KidsSaloon", SubActivities::KIDS_SALON},
    {"PetSaloonMain", SubActivities::PET_SALON},
    {"KidsDressingMain", SubActivities::KIDS_DRESSING},
    {"FlowerShopNew", SubActivities::FLOWER_SHOP},
    {"BirthdayPartyArrangement", SubActivities::BIRTHDAY_PARTY_ARRANGEMENT},
    {"KidsRoomArrangement", SubActivities::KIDS_ROOM_ARRANGEMENT},
    {"FarmAnimals", SubActivities::FARM_ANIMALS},
};

// Without a scene manager the answer is false, and OnBack then ignores the key.
bool OnMainMenu() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes && scenes->ActiveSceneName() == MainMenuScene::kName;
}

void Quit() {
    if (auto* application = engine::Application::Current()) application->Quit();
}
}  // namespace

// Compares keys, not scenes: "Rhymes" gives 2 and "Shows" gives 3, although both rows lead to
// EScenes::Video.
int FerrisWheelController::IndexOfKey(const std::string& key) {
    for (std::size_t i = 0; i < Menuitems.size(); ++i) {
        if (Menuitems[i].first == key) return static_cast<int>(i);
    }
    return -1;
}

void FerrisWheelController::Awake() {
    // A second controller destroys its own object and returns before it touches instance or the
    // back key, so the live one keeps both.
    if (FerrisWheelController* live = instance.Get(); live && live != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance = this;
    ResetBackButtonSubscriptions();
    RetryRemoteConfig();
    CheckFirstTimeOffline();
    ShowEditionIcons();
    if (mainMenuScroll && mainMenuScroll->ActiveInHierarchy()) {
        MenuPageSnap = mainMenuScroll->GetComponent<ScrollRectSnap>();
        // Snapping waits for the cabins; the scene switches it on once they are placed.
        if (MenuPageSnap) MenuPageSnap->SetEnabled(false);
    }
    Invoke("CheckNotificationCondition", kNoticeDelay, [this] { CheckNotificationCondition(); });
}

void FerrisWheelController::OnEnable() { Kestrelwood::Common::GameInitializer::MerrowinMainSceneIsLoaded = true; }

// The slide is stopped with the component, so the tween does not go on moving the wheels after the
// menu is switched off.
void FerrisWheelController::OnDisable() {
    RemoveMainMenuSub();
    entry_.Kill();
}

// Start of the next visit reads this value back, unless that visit comes from "Splash", where the
// wheels slide in instead.
void FerrisWheelController::OnDestroy() {
    if (NewMainMenuScroll) MainMenuScrollValue = NewMainMenuScroll->HorizontalNormalizedPosition();
}

void FerrisWheelController::Start() {
    if (auto* popups = PopupManager::instance.Get()) popups->CheckingTimerToShowPopups();
    if (auto* data = LocalDataManager::Instance()) data->firstEnteranceSoundCat = 0;
    DestroyPoster();
    const auto* loader = UISceneLoader::Instance();
    if (loader && loader->PreviousSceneName == kSplashScene) {
        // Off screen from the first frame, so the wheels never show at rest before they slide in.
        if (engine::RectTransform* wheels = WheelCenter.Get()) {
            engine::Vector3 at = wheels->LocalPosition();
            at.x = EntryStartX();
            wheels->SetLocalPosition(at);
        }
        // The wheels wait off screen for 0.4 s and then travel for 0.9 s, so they come to rest
        // about 1.3 s after Start.
        Invoke("StartEntrySlide", kEntryDelay, [this] { StartEntrySlide(); });
    } else if (NewMainMenuScroll) {
        NewMainMenuScroll->SetHorizontalNormalizedPosition(MainMenuScrollValue);
    }
    // The cabins stand ready-made, so snapping starts with the first frame.
    if (MenuPageSnap && MenuPageSnap->screens > 1) MenuPageSnap->SetEnabled(true);
    if (auto* popups = PopupManager::instance.Get()) popups->GetOtherAppsData();
    if (auto* sceneLoader = UISceneLoader::Instance()) sceneLoader->DelayStopLoader();
}

void FerrisWheelController::Update() {
#ifndef NDEBUG
    // A desktop shortcut to the quit gate for trying it; release builds leave it out.
    const auto* input = engine::Input::Current();
    // Both the missing input and the unpressed key leave here, so nothing placed below this line
    // inside the block would run on an ordinary frame.
    if (!input || !input->GetKeyDown("a")) return;
    if (auto* gate = ParentalLockSystem::Instance()) {
        gate->InitializeLock(
            [] {
                Quit();
                if (auto* lock = ParentalLockSystem::Instance()) lock->DeactivatePanel(true);
                engine::Log::AppInfo(kQuitLog);
            },
            nullptr);
    }
#endif
}

void FerrisWheelController::StartEntrySlide() {
    if (auto* sounds = MerrowinAudioController::Instance()) sounds->PlayAutoScrollSound();
    engine::RectTransform* wheels = WheelCenter.Get();
    if (!wheels) return;
    // The start is worked out afresh from the row's present width, so a row that was resized
    // during the delay still begins fully to the left.
    engine::Vector3 at = wheels->LocalPosition();
    at.x = EntryStartX();
    wheels->SetLocalPosition(at);
    // Linear easing keeps one speed throughout: from -2000 the row covers about 2222 units a
    // second until it stops at 0.
    entry_ = engine::TransformTweens::LocalMoveX(wheels, 0.0f, kEntrySeconds).SetEase(engine::Ease::Linear);
}

float FerrisWheelController::EntryStartX() const {
    // The whole row to the left of the screen, however wide it is.
    const engine::RectTransform* wheels = WheelCenter.Get();
    // The smaller, further left value wins: a row 1500 wide starts at -2000, since -1500 is
    // nearer, while a row 3200 wide starts at -3200. Without a wheel the constant is used.
    return wheels ? std::min(kEntryStartX, -wheels->SizeDelta().x) : kEntryStartX;
}

// Awake calls this only for the controller that stays, and OnDisable takes the handler off again
// through RemoveMainMenuSub.
void FerrisWheelController::ResetBackButtonSubscriptions() {
    HardwareInputManager::OnBack.Set(this, &FerrisWheelController::OnBack);
}

void FerrisWheelController::RemoveMainMenuSub() {
    HardwareInputManager::OnBack.Remove(this, &FerrisWheelController::OnBack);
}

void FerrisWheelController::CheckFirstTimeOffline() {
    // The match is exact, capital letter included. The stored "false" therefore fails it on the
    // next visit, and the event is logged once for each time the flag is set to "True".
    if (engine::PlayerPrefs::GetString(kFirstTimeInternetFalseKey) != "True") return;
    engine::PlayerPrefs::SetString(kFirstTimeInternetFalseKey, "false");
    Brelmor::Analytics::AnalyticsManager::LogEvent("app_open_first_time", "selected", "no_internet");
}

void FerrisWheelController::RetryRemoteConfig() {
    // A run that started offline fetches the remote settings again once the menu sees the network.
    if (NewRemoteServices::REMOTE_CONFIG_INITIALIZED) return;
    BRInternet* internet = BRInternet::Instance();
    // A missing reachability object counts as offline. There is one attempt per Awake, so a
    // network that returns while the menu is open is noticed on the next visit.
    if (!internet || !internet->Status()) return;
    if (auto* remote = NewRemoteServices::Instance()) remote->InitializeRemoteConfig();
}

// Missing local data counts as the other edition: the Merrowin looks are hidden and the Mossy Pip
// looks shown.
void FerrisWheelController::ShowEditionIcons() {
    const auto* data = LocalDataManager::Instance();
    const bool merrowin = data && data->IsHopscape;
    // The order must match the first three entries of MenuIconsMerrowin, because the loop pairs
    // them by index: with shows switched off, entry 1 loses its cabin. Entries from index 3 on
    // have no switch and stay visible in the Merrowin edition.
    const bool* deactivated[] = {&NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_RHYMES,
                                 &NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_SHOWS,
                                 &NewRemoteServices::DEACTIVATE_MAIN_CATEGORY_STORIES};
    for (std::size_t i = 0; i < MenuIconsMerrowin.size(); ++i) {
        engine::GameObject* icon = MenuIconsMerrowin[i].Get();
        if (!icon) continue;
        if (!merrowin) {
            icon->SetActive(false);
        } else if (i < std::size(deactivated) && *deactivated[i]) {
            // The whole cabin goes; the look itself is left as it is.
            if (engine::Transform* parent = icon->GetTransform()->Parent()) parent->GetGameObject()->SetActive(false);
        } else {
            icon->SetActive(true);
        }
    }
    for (const auto& icon : MenuIconsMossyPip) {
        if (icon) icon->SetActive(!merrowin);
    }
}

void FerrisWheelController::OnClick(FerrisCabin* cabin) {
    if (!cabin) return;
    // One category per visit: a tap during an ad or a load would start a second of either.
    if (opening_) return;
    if (audioController) audioController->TriggerAudio(kClickTag);
    if (BackgroundMusicManager::HasInstance()) BackgroundMusicManager::Instance()->StopAudio();
    const auto* data = LocalDataManager::Instance();
    const bool merrowin = data && data->IsHopscape;
    auto* ads = Assets::BRMAds::BRMAdsHandler::Instance();
    // The ad comes first only when all four conditions hold. Otherwise, for example with no ads
    // handler, the tap goes straight on to SwitchToSubCategories.
    if (merrowin && cabin->Reward_Ad_Status && !isClicked && ads) {
        opening_ = true;
        // The callback may run after the menu scene has ended, so it holds Refs that can be tested
        // for that, and its own copy of the label, which needs no living cabin.
        engine::Ref<FerrisWheelController> self(this);
        engine::Ref<FerrisCabin> tapped(cabin);
        const std::string label = cabin->LabelName;
        ads->ShowReward([self, tapped, label] {
            // The ad may outlast the menu; then there is no category to open.
            if (!self || !tapped) return;
            // Must be lowered before the next call, because SwitchToSubCategories returns at once
            // while opening_ is true and the category would never open after its ad.
            self->opening_ = false;
            self->SwitchToSubCategories(tapped.Get());
            auto* handler = Assets::BRMAds::BRMAdsHandler::Instance();
            auto* driver = handler ? handler->AdManager.Get() : nullptr;
            // The category opens whether or not an ad appeared, but the cabin's ad status changes
            // only when the driver reports that a rewarded or interstitial ad was shown.
            if (driver && (driver->isRewardedAdShowed || driver->isInterstitialAdShowed)) {
                if (auto* map = RewardAdJsonController::Instance()) map->ChangeMainCategoryAdStatus(label);
            }
        });
        return;
    }
    SwitchToSubCategories(cabin);
}

void FerrisWheelController::SwitchToSubCategories(FerrisCabin* cabin) {
    if (!cabin || opening_) return;
    cabin->EnableIconBuffer();
    if (MenuPageSnap && NewMainMenuScroll) {
        // Stores the index of the snap point nearest to the present scroll position, so the page
        // is kept as a whole number and not as a raw offset.
        const float at = NewMainMenuScroll->HorizontalNormalizedPosition();
        engine::PlayerPrefs::SetInt(kMainmenuPageKey, ScrollRectSnap::FindNearest(at, MenuPageSnap->points));
    }
    const std::string key = cabin->Key();
    const int index = IndexOfKey(key);
    if (index < 0) {
        engine::Log::Warning("Main menu: no category for the cabin picture \"" + key + "\"");
        return;
    }
    // Has to be set before the load: "Rhymes" and "Shows" share the Video scene, so the scene name
    // alone does not tell which of the two was tapped.
    VideoPlayerDataManager::ContentType = VideoPlayerDataManager::ContentTypeNamed(key);
    const std::string sceneName =
        EnumeratorExtensions::GetDescription(Menuitems[static_cast<std::size_t>(index)].second);
    const auto* loader = UISceneLoader::Instance();
    // Without a loader the record is built from the table's scene name, and the check below still
    // applies to it.
    const SceneData record = loader ? loader->GetSceneFromAddressableAsset(sceneName) : SceneData{sceneName, {}, false};
    // A scene the app does not have would load nothing and leave the menu taking no more taps.
    if (!engine::SceneRegistry::Contains(record.sceneName)) {
        engine::Log::Warning("Main menu: no scene \"" + record.sceneName + "\" for the cabin \"" + key + "\"");
        return;
    }
    // Raised only after the key and the scene have both been found, so a tap turned away above
    // leaves the wheel ready for another.
    opening_ = true;
    ACTIVITY_NAME = sceneName;
    engine::Ref<FerrisWheelController> self(this);
    // Captures copies, because the particle controller receives this function and may call it
    // after SwitchToSubCategories has returned. The self check covers a menu that has gone by
    // then.
    auto open = [self, key, record, index] {
        if (self) self->OnClickFerris(key, record.sceneName, index);
    };
    if (auto* particles = ParticleController::Instance()) {
        particles->OnClick(record, open);
    } else {
        open();
    }
}

void FerrisWheelController::OnClickFerris(const std::string& category, const std::string& sceneName, int index) {
    const auto now = engine::Time::UtcNow().time_since_epoch();
    // Seconds with their fraction, since the duration is held as a double: 2500 ms after the epoch
    // would be stored as 2.5.
    ACTIVITY_START_TIME = std::chrono::duration<double>(now).count();
    LoadSceneAfterDelay(category, index, sceneName);
}

void FerrisWheelController::LoadSceneAfterDelay(const std::string& category, int /*index*/,
                                                const std::string& sceneName) {
    // The activity is noted before the load is requested, and OnLoadFailed does not take the note
    // back.
    MerrowinAudioCheck(sceneName);
    if (auto* loads = AddressableManager::Instance()) {
        loads->DownloadAndLoadTheAddressable(
            sceneName, [](const std::string&) { OnLoadFailed(); }, true, sceneName, nullptr, category);
    }
}

// Static and reaching the menu through instance, so a failure reported after the scene has ended
// still shows its dialog and finds no controller to change. An absent reachability object gives
// the no-internet text.
void FerrisWheelController::OnLoadFailed() {
    BRInternet* internet = BRInternet::Instance();
    const bool online = internet && internet->Status();
    if (auto* dialog = UIPopupBox::Instance()) {
        dialog->SetDataOk(online ? GlobalConstant::ErrorOccurred : kNoInternetText, EDialogBoxSizes::Medium_Landscape,
                          nullptr);
    }
    // The menu takes taps again.
    if (auto* wheel = instance.Get()) wheel->opening_ = false;
}

void FerrisWheelController::MerrowinAudioCheck(const std::string& sceneName) {
    for (const auto& entry : kMakeAndPlay) {
        // Compares the text of the names. A scene outside the table falls through the loop and
        // leaves the played list and the tracker's current activity as they were.
        if (sceneName != entry.scene) continue;
        if (auto* played = InGameAnalyticsManager::Instance()) played->AddActivityPlayed(entry.value);
        if (auto* tracker = ActivityTrackerManager::Instance()) tracker->CurrentSubActivity = entry.value;
        return;
    }
}

void FerrisWheelController::OnDragStarted() {
    if (audioController) {
        // Stops the sound still playing on this source, such as that of a click, before the drag
        // sound is triggered below.
        if (auto* source = audioController->GetAudioSource()) source->Stop();
    }
    if (auto* particles = ParticleController::Instance()) particles->OnDrag();
    if (audioController) audioController->TriggerAudio(kDragTag);
}

void FerrisWheelController::OnBeginDrag(engine::PointerEventData& /*eventData*/) { OnDragStarted(); }

void FerrisWheelController::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (auto* particles = ParticleController::Instance()) particles->OnClickSubCategory();
}

void FerrisWheelController::OnBack() {
    // The open hub takes the back key for its own way back to the wheel, whichever of the two hears it first.
    if (!OnMainMenu() || engine::GameObject::FindObjectOfType<MainPanel>()) return;
    // A tapped category is opening: a quit gate now would stand over its screen.
    if (opening_) return;
    // One active panel that is not marked forgivable is enough to swallow the key. Active panels
    // that are marked let the search go on.
    for (UIPanel* panel : engine::GameObject::FindObjectsOfType<UIPanel>()) {
        if (panel->IsPanelActive && !panel->forgivableByHardwareBack) return;
    }
    // The gate closes on its own back key, in whichever order the two hear it.
    const ParentalLockSystem* gate = ParentalLockSystem::Instance();
    if (gate && gate->HoldsBackKey()) return;
    // Repeated presses within the delay make one step.
    if (IsInvoking("BackStep")) return;
    // The name given here is the one IsInvoking tests above, so the two strings must stay equal or
    // quick presses would queue several steps.
    Invoke("BackStep", kBackStepDelay, [this] { BackStep(); });
}

void FerrisWheelController::BackStep() {
    ParentalLockSystem* gate = ParentalLockSystem::Instance();
    // Tested again because the state can change during the 0.03 s wait: a cabin may have been
    // tapped or the gate opened since OnBack looked.
    if (!gate || gate->ParentalEnabled || opening_) return;
    gate->InitializeLock([] { Quit(); }, nullptr);
}

void FerrisWheelController::DestroyPoster() {
    if (auto* posters = engine::GameObject::FindObjectOfType<TwennigPosters>(true)) {
        engine::Object::Destroy(posters->GetGameObject());
    }
}

void FerrisWheelController::CheckNotificationCondition() {
    // When the notices object exists it does the whole check, and the badge code below is only the
    // fallback.
    if (auto* notices = UpdateNotices::Current()) {
        notices->CheckNotificationCondition();
        return;
    }
    // The badges; the update popup and its counting wait for the main menu's notices.
    if (const auto* update = RemoteUpdateChecker::instance.Get(); update && update->RemoteVersion) {
        const auto appVersion = RemoteUpdateChecker::AppVersionValue();
        // Strictly older only: an app at the same version as the remote one gets no badge, and
        // neither does one whose version cannot be read.
        if (appVersion && *appVersion < NewRemoteServices::REMOTE_VERSION) {
            NotificaitonCount = 1;
            if (NotificationIcon) NotificationIcon->SetActive(true);
        }
    }
    if (const auto* content = RemoteContentChecker::instance.Get(); content && content->RemoteContentActive) {
        // Assigned, not added, so an update and new content together still give the number 1.
        NotificaitonCount = 1;
    }
    if (NotificaitonCount != 0 && NotificationText) NotificationText->SetText(std::to_string(NotificaitonCount));
    // The flag is static, so once the line below has been logged, later visits to the menu in the
    // same run do not log it again.
    if (contentPopupChecked_ || !NewRemoteServices::ENABLE_CONTENT_UPDATE_POPUP) return;
    if (engine::PlayerPrefs::HasKey(kShowContentPopupKey)) return;
    contentPopupChecked_ = true;
    engine::Log::AppInfo("Content update popup is due");
}
