/*
 * Builds the activity screen and turns a tap on a tile into a scene load. Awake picks the
 * edition's list, and Start waits for the rewarded-ad map before the tiles are created, laid out
 * and scrolled into view; the back button is enabled at the end of that opening. A tap goes from
 * OnClick through TapContinuation, sometimes by way of a rewarded ad, to LoadTile and LoadRoutine.
 * Once a load is decided on, loadStarted_ blocks further taps and the back key. Callbacks given to
 * the map, the particle guard and the ads hold a Ref and check it, since the screen may be gone
 * when they run.
 */
#include "main_menu/activity_selection/ActivitySelectionManager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/activity_selection/ActivityCabin.h"
#include "main_menu/activity_selection/ActivityData.h"
#include "main_menu/activity_selection/ActivitySelectionData.h"
#include "services/ads/AdManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "ui/audio/AudioController.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_loading/UISceneLoader.h"

namespace {

using Assets::BRMAds::BRMAdsHandler;
using Brelmor::Analytics::AnalyticsManager;

constexpr const char* kMainMenuScene = "MainMenu";
constexpr float kTapPulse = 0.12f;

bool IsMerrowin() { return TheAllMotherOfInit::PackageName == MerrowinGameConstants::MERROWIN_BUNDLE_ID; }

std::string ActiveSceneName() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? scenes->ActiveSceneName() : std::string();
}

// Without a loader this is false, and the screen then opens as on a return: logo at once, no
// scroll from the far end.
bool EnteredFromMainMenu() {
    const UISceneLoader* loader = UISceneLoader::Instance();
    return loader && loader->PreviousSceneName == kMainMenuScene;
}

}  // namespace

// Forms the analytics name in lower case, with one exception: "BalloonPop" becomes "balloonpop",
// but "Colors" becomes "color_sorting". The lambda takes unsigned char because std::tolower is
// undefined for negative values.
std::string ActivitySelectionManager::ScreenValue(const std::string& sceneName) {
    std::string value = sceneName;
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "colors" ? "color_sorting" : value;
}

void ActivitySelectionManager::Awake() {
    instance = this;
    // If neither edition matches, data is left as it was; when that is null, InstantiateObjects
    // logs an error and creates no tiles.
    if (TheAllMotherOfInit::PackageName == MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID) {
        data = MossyPip_Data;
    } else if (IsMerrowin() && LocalDataManager::Instance() && LocalDataManager::Instance()->IsHopscape) {
        data = Merrowin_Data;
    }
    // Each path through OpeningScroll has to end in EnableBack, or this button stays dead.
    if (backButton) backButton->SetInteractable(false);
    if (logoObj) logoObj->SetActive(false);
}

void ActivitySelectionManager::Start() {
    // Here rather than on creation: the opening scroll runs routines, which wait for the enabled screen.
    if (EnteredFromMainMenu()) PlaySound(kTitleTag);
    PlaySound(kAutoScrollTag);
    // The map always answers, also without an "Activity" category; without a map there is nothing to mark.
    if (RewardAdJsonController* map = RewardAdJsonController::Instance()) {
        // The tiles wait for the answer because each one reads its ad mark from the map as soon as
        // it is activated.
        map->GetCategoryData(kAdCategory, [ref = engine::Ref<ActivitySelectionManager>(this)] {
            if (ref) ref->InstantiateObjects();
        });
    } else {
        InstantiateObjects();
    }
}

void ActivitySelectionManager::OnEnable() {
    AnalyticsManager::LogEvent("main_category", "selected", "activities");
    HardwareInputManager::OnBack.Add(this, &ActivitySelectionManager::OnBack);
}

void ActivitySelectionManager::OnDisable() {
    HardwareInputManager::OnBack.Remove(this, &ActivitySelectionManager::OnBack);
    // OpeningScroll reads this position when the player did not come from the main menu.
    if (scrollRect) SrollOldPos = scrollRect->HorizontalNormalizedPosition();
}

// The running tween would otherwise go on after the screen that started it.
void ActivitySelectionManager::OnDestroy() { scroll_.Kill(); }

void ActivitySelectionManager::PlaySound(const char* tag) {
    if (audioController) audioController->TriggerAudio(tag);
}

void ActivitySelectionManager::InstantiateObjects() {
    if (!data || !tileTemplate || !content) {
        engine::Log::Error("ActivitySelection: no activity list or tile template; the screen stays empty");
        // Even an empty screen goes through the opening, so the loader is still told to stop and
        // the back button still becomes usable.
        OpeningScroll();
        return;
    }
    const bool eventRunning = LocalDataManager::Instance() && LocalDataManager::Instance()->SaveData().IsEventRunning();
    for (int p = 0; p < data->GetDataLength(); ++p) {
        const ActivityDetails& e = data->activityDetails[static_cast<std::size_t>(p)];
        ActivityCabin* tile = tileTemplate(content.Get());
        if (!tile) continue;
        Cabins.emplace_back(tile);
        // The index and the name go in before SetActive, because activation runs the tile's Awake,
        // which looks up the ad mark by RewardAdIndex.
        tile->RewardAdIndex = e.index;
        tile->activityName = e.activityNames;
        tile->GetGameObject()->SetActive(true);
        // LayOutTiles takes this sibling index as the tile's slot, so it must be set before the
        // layout runs.
        tile->GetTransform()->SetSiblingIndex(e.index);
        tile->GetGameObject()->SetName(EnumeratorExtensions::GetDescription(e.activityEnumNames));
        tile->Decorate(e.tileDecoration);
        tile->SetImage(engine::ArtKit::Current().Emoji(data->GetImage(p), ActivitySelectionData::kPicturePixels));
        if (tile->Name) {
            const std::string tag = "Tile_" + EnumeratorExtensions::GetDescription(e.activityEnumNames);
            // A missing translation falls back to the English caption. Taps are matched by
            // activityName, so the language never affects them.
            tile->Name->SetText(LocalizedText::GetLocalizedText(tag).value_or(e.activityNames));
        }
        if (tile->newTextUI) tile->newTextUI->SetActive(e.isNew && eventRunning);
    }
    LayOutTiles();
    OpeningScroll();
}

void ActivitySelectionManager::LayOutTiles() {
    using Data = ActivitySelectionData;
    const int count = static_cast<int>(Cabins.size());
    // Guards the divisions below against a row count of 0.
    const int stack = std::max(1, rows);
    // Rounds up, so a part-filled last column still gets its width: 17 tiles two high need (17 +
    // 1) / 2 = 9 columns and a row 120 + 2250 + 288 = 2658 wide, while one high they need 17
    // columns and 4946.
    const int columns = (count + stack - 1) / stack;
    const float width = 2 * Data::kEdge + columns * Data::kTileWidth + std::max(0, columns - 1) * Data::kTileGap;
    const float pitch = Data::kTileHeight + Data::kTileGap;
    // With anchors and pivot at the middle of the left edge, the row grows only to the right, and
    // the tiles' x positions count from its left end.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({width, Data::BandHeight(stack)});
    content->SetAnchoredPosition({0, 0});
    for (const auto& ref : Cabins) {
        ActivityCabin* tile = ref.Get();
        if (!tile) continue;
        // With two rows, slot 5 falls in column 2, row 1. Its centre is then at x = 60 + 2 * 286 +
        // 125 = 757 and y = 336 * (0.5 - 1) = -168, the lower row.
        const int slot = tile->GetTransform()->GetSiblingIndex();
        const int column = slot / stack;
        const int row = slot % stack;
        auto* rect = engine::RectTransform::Of(tile->GetGameObject());
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetSizeDelta({Data::kTileWidth, Data::kTileHeight});
        rect->SetAnchoredPosition({Data::kEdge + column * (Data::kTileWidth + Data::kTileGap) + Data::kTileWidth / 2,
                                   pitch * (float(stack - 1) / 2 - float(row))});
    }
}

// Coming from the main menu, the row jumps to its far end and glides back to the start, with the
// logo following after kLogoDelay. From anywhere else the logo and the saved position are restored
// without a glide.
void ActivitySelectionManager::OpeningScroll() {
    if (auto* loader = UISceneLoader::Instance()) loader->DelayStopLoader();
    const bool fromMenu = EnteredFromMainMenu();
    DelayedScrolling(
        [this, fromMenu] {
            if (fromMenu && scrollRect) scrollRect->SetHorizontalNormalizedPosition(1);
        },
        [this, fromMenu] {
            if (!fromMenu) {
                if (logoObj) logoObj->SetActive(true);
                if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(SrollOldPos);
                EnableBack();
                return;
            }
            Invoke("ShowLogo", kLogoDelay, [this] {
                if (logoObj) logoObj->SetActive(true);
            });
            // With nothing to scroll, no tween would ever complete, so back is enabled here.
            if (!scrollRect) {
                EnableBack();
                return;
            }
            scroll_ = engine::UiTweens::HorizontalNormalizedPosition(scrollRect.Get(), 0, kScrollSeconds);
            // Back is released only when the glide has finished.
            scroll_.OnComplete([ref = engine::Ref<ActivitySelectionManager>(this)] {
                if (ref) ref->EnableBack();
            });
        },
        WaitingTime);
}

// Runs start before returning and completion later from a routine, so the starting position is set
// before any waiting begins.
void ActivitySelectionManager::DelayedScrolling(const std::function<void()>& start, std::function<void()> completion,
                                                float wait) {
    start();
    // A zero wait is the next frame: the row has its size by then.
    StartCoroutine([](float seconds, std::function<void()> then) -> engine::Routine {
        if (seconds > 0) {
            co_await engine::Wait::Seconds(seconds);
        } else {
            co_await engine::Wait::NextFrame();
        }
        then();
    }(wait, std::move(completion)));
}

void ActivitySelectionManager::EnableBack() {
    if (backButton) backButton->SetInteractable(true);
}

// Drops the tap while particles are out or a load is under way. Otherwise the guard runs the
// continuation, or it runs directly when there is no guard.
void ActivitySelectionManager::OnClick(const std::string& name) {
    ParticleController* guard = ParticleController::Instance();
    if (guard && guard->_isParticlesEmitted) return;
    if (loadStarted_) return;
    if (!guard) {
        TapContinuation(name);
        return;
    }
    // The name is captured by copy, so it outlives the caller's string if the guard answers later.
    guard->OnClickSubCategory([ref = engine::Ref<ActivitySelectionManager>(this), name] {
        if (ref) ref->TapContinuation(name);
    });
}

void ActivitySelectionManager::TapContinuation(const std::string& name) {
    PlaySound(kClickTag);
    for (std::size_t i = 0; i < Cabins.size(); ++i) {
        ActivityCabin* tile = Cabins[i].Get();
        if (!tile || tile->Key() != name) continue;
        engine::TransformTweens::PunchScale(tile->GetTransform(), {kTapPulse, kTapPulse, 0}, 0.3, 6);
        const std::optional<EScenes> scene = data ? data->GetScene(name) : std::nullopt;
        const std::string sceneName = scene ? EnumeratorExtensions::GetDescription(*scene) : std::string();
        // Checked before loadStarted_ is set, so a tile without a scene leaves the other tiles and
        // the back key working.
        if (!engine::SceneRegistry::Contains(sceneName)) {
            engine::Log::Error("ActivitySelection: no scene for the tile \"" + name + "\"; nothing loads");
            continue;
        }
        loadStarted_ = true;
        const int position = static_cast<int>(i);
        BRMAdsHandler* ads = BRMAdsHandler::Instance();
        // An ad comes first only for a marked tile in the Merrowin edition with an ads handler
        // present; in all other cases the load starts at once.
        if (tile->RewardAdStatus && IsMerrowin() && ads) {
            ads->ShowReward([ref = engine::Ref<ActivitySelectionManager>(this), position] {
                if (!ref) return;
                // The activity loads whether or not an ad was shown; only the change to the tile's
                // mark below depends on that.
                ref->LoadTile(position);
                const auto* driver = Assets::BRMAds::AdManager::Instance();
                // Either kind of ad counts as watched.
                const bool watched = driver && (driver->isInterstitialAdShowed || driver->isRewardedAdShowed);
                if (!watched) return;
                if (RewardAdJsonController* map = RewardAdJsonController::Instance())
                    map->ChangeSubcategoryAdStatus(kAdCategory, position);
            });
        } else {
            LoadTile(position);
        }
    }
}

void ActivitySelectionManager::LoadTile(int position) {
    ActivityCabin* tile = Cabins[static_cast<std::size_t>(position)].Get();
    if (!tile || !data) return;
    const std::optional<EScenes> scene = data->GetScene(tile->Key());
    if (!scene) return;
    const std::string name = EnumeratorExtensions::GetDescription(*scene);
    const UISceneLoader* loader = UISceneLoader::Instance();
    // Without a loader, a stand-by record carrying the plain name is used; a loader's record with
    // an empty scene name falls back to that name as well.
    const SceneData record = loader ? loader->GetSceneFromAddressableAsset(name) : SceneData{name, {}, false};
    StartCoroutine(LoadRoutine(record.sceneName.empty() ? name : record.sceneName, tile));
    tile->ShowProgress(true);
}

// Both parameters are taken by value because the routine outlives the call that starts it.
engine::Routine ActivitySelectionManager::LoadRoutine(std::string sceneName, engine::Ref<ActivityCabin> tile) {
    // Has to be noted before the load, while this scene is still the active one.
    // EnteredFromMainMenu reads the same field to choose the opening.
    if (UISceneLoader* loader = UISceneLoader::Instance()) loader->PreviousSceneName = ActiveSceneName();
    AnalyticsManager::LogEvent("screen_view", "selected", ScreenValue(sceneName));
    if (tile) tile->ShowProgress(true);
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (!scenes) co_return;
    std::shared_ptr<engine::SceneLoadOperation> operation = scenes->LoadSceneAsync(sceneName);
    while (!operation->IsDone()) {
        // The tile is fetched anew each frame, as it can disappear during the load. Dividing by
        // kReadyProgress makes the ring full once progress reaches that value, and the clamp holds
        // it there.
        if (ActivityCabin* shown = tile.Get())
            shown->SetProgress(std::clamp(operation->Progress() / kReadyProgress, 0.0f, 1.0f));
        co_await engine::Wait::NextFrame();
    }
}

void ActivitySelectionManager::OnBack() {
    // The tapped activity is on its way; leaving now would land on the menu instead.
    if (loadStarted_) return;
    if (auto* loader = UISceneLoader::Instance()) loader->InterruptToMain();
    // Independent of the loader: the banner is hidden even when there is none to lead back to the
    // menu.
    if (BRMAdsHandler* ads = BRMAdsHandler::Instance()) ads->HideBanner();
}
