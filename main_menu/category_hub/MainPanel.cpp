/*
 * Runs the hub's main page: it applies the tile layout, fills the level bar and handles leaving
 * for the main menu. Opening the page reads JsonManager and LevelTrackerManager, and either may be
 * absent. The scroll place travels through lastRectPosition, which Start restores and OnDestroy
 * saves, unless leaving by back has already set it. The device's back event and BackButtonClicked
 * share one exit path, guarded by GameInitializer::IsMainmenu.
 */
#include "main_menu/category_hub/MainPanel.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/extensions/EnumeratorExtensions.h"
#include "foundation/progress/LevelTrackerManager.h"
#include "main_menu/category_hub/CategoryHubData.h"
#include "main_menu/category_hub/HubLayout.h"
#include "main_menu/category_hub/JsonManager.h"
#include "main_menu/category_hub/MerrowinActivityType.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/BackgroundMusicManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/GameInitializer.h"
#include "ui/pages/PageStacker.h"

namespace {

using Brelmor::Analytics::AnalyticsManager;
using Kestrelwood::Common::GameInitializer;
constexpr const char* kMainMenuScene = "MainMenu";

void PlayClick() {
    if (auto* audio = MerrowinAudioController::Instance()) audio->PlayClickSound();
}

}  // namespace

// Gives the stars as a share of level times kStarsPerLevel, so the same stars fill less of the bar
// at a higher level. The result is not capped here: more stars than that product give a value
// above 1.
float MainPanel::StarFill(int level, int stars) {
    // A level below 1 would divide by zero; the tracker never answers one, a damaged value might.
    if (level < 1) return 0.0f;
    return static_cast<float>(stars) / (static_cast<float>(level) * CategoryHubData::kStarsPerLevel);
}

// Add here and Remove in OnDisable must stay paired, so that the event reaches the panel only
// while it is enabled.
void MainPanel::OnEnable() { GameInitializer::onAndroidBackClickedEvent.Add(this, &MainPanel::OnAndroidBack); }

void MainPanel::OnDisable() { GameInitializer::onAndroidBackClickedEvent.Remove(this, &MainPanel::OnAndroidBack); }

void MainPanel::Start() {
    AnalyticsManager::LogEvent("main_category", "selected", "hop_scape");
    if (mainPanelScrollRect) mainPanelScrollRect->SetHorizontalNormalizedPosition(lastRectPosition);
    Instance = this;
}

void MainPanel::OnDestroy() {
    // Leaving by back has set the start position for the next visit; the row's place must not undo it.
    if (leftByBack_) return;
    if (mainPanelScrollRect) lastRectPosition = mainPanelScrollRect->HorizontalNormalizedPosition();
}

void MainPanel::OnPageClosed() { Page::OnPageClosed(); }

void MainPanel::OnPageOpened() {
    Page::OnPageOpened();
    // The layout comes before the tracker check, so the tiles are arranged even when there is no
    // tracker to fill the level bar.
    if (const JsonManager* json = JsonManager::Instance(); json && json->activityData) {
        HubLayout::Apply(json->activityData->ActivityData, listOfActivity, [](const MerrowinActivityType& item) {
            return EnumeratorExtensions::GetDescription(item.Activity);
        });
    }
    LevelTrackerManager* tracker = LevelTrackerManager::Instance();
    if (!tracker) return;
    const int level = tracker->GetPlayerLevel();
    engine::PlayerPrefs::SetEncryptedInt(kShownLevelKey, level);
    const int stars = tracker->GetPlayerStar();
    if (_levelText) _levelText->SetText(std::to_string(level));
    if (_starText) _starText->SetText(std::to_string(stars));
    if (_starFillBar) _starFillBar->SetFillAmount(StarFill(level, stars));
}

void MainPanel::OnAndroidBack() {
    Kestrelwood::Common::PageStacker::AddPage(this);
    BackButtonClicked();
}

void MainPanel::BackButtonClicked() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    // IsMainmenu also serves as a lock: the first accepted call sets it, so a second back press
    // during the load stops here.
    if (!scenes || scenes->ActiveSceneName() != kMainMenuScene || GameInitializer::IsMainmenu) return;
    PlayClick();
    GameInitializer::IsMainmenu = true;
    // Both this and leftByBack_ are set before the load is requested, because OnDestroy would
    // otherwise write the current scroll place over StartPosition.
    lastRectPosition = StartPosition;
    leftByBack_ = true;
    MerrowinGameConstants::AUTOSCROLLISDONE = false;
    AnalyticsManager::LogEvent("screen_view", "selected", "mainmenu");
    // The guard has established that this scene is already the active one, so the same scene is
    // loaded again, now with IsMainmenu set.
    scenes->LoadSceneAsync(kMainMenuScene);
    // The hub's music stops before the other manager's music starts, so the two do not overlap.
    if (auto* audio = MerrowinAudioController::Instance(); audio && audio->backgroundMusic)
        audio->backgroundMusic->Stop();
    GameInitializer::MerrowinMainSceneIsLoaded = false;
    if (auto* music = BackgroundMusicManager::Instance()) {
        // The source is enabled ahead of PlayAudio, which is called even when no source is set.
        if (music->audioSource) music->audioSource->SetEnabled(true);
        music->PlayAudio();
    }
}

void MainPanel::MainPanelAdd() {
    PlayClick();
    Kestrelwood::Common::PageStacker::AddPage(this);
}

void MainPanel::QuitApplication() {
    if (auto* application = engine::Application::Current()) application->Quit();
}
