/*
 * Steers the music game between its picker, playing phase and result, and answers the framework's
 * calls for its scene. RegisterSceneHooks installs callbacks that look up the controller or
 * tutorial manager through a static instance each time they run, so they hold no object of the
 * scene and do nothing when there is none. HomeBtnClicked is the back road: it restarts the game
 * or, from the picker, leaves for the main menu.
 */
#include "arrangement_games/kids_music/KidsMusicGameController.h"

#include "activity_framework/SceneHooks.h"
#include "activity_framework/phases/ResultPhase.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/scene_loading/AddressableManager.h"

namespace com::Merrowin::KidsMusic {

void KidsMusicGameController::RegisterSceneHooks() {
    auto& hooks = Core::SceneHooks::For(kSceneName);
    hooks.back = [] {
        KidsMusicGameController* game = instance.Get();
        if (game) game->HomeBtnClicked();
        // Tells the caller whether a controller was there to take the back press.
        return game != nullptr;
    };
    // The overlay's Done, offered while an instrument plays, leads on to the result.
    hooks.doneCompleted = [](Core::GameHUDManager&) {
        KidsMusicGameController* game = instance.Get();
        // Done pressed in the picker or the result is ignored here; only phase 1 moves on.
        if (game && game->PhaseIndex() == kPlayingPhase) game->ActivateNextPhase();
    };
    hooks.tutorialRequested = [] {
        // Owned by the manager, the routine ends with the object whose keys it reads.
        if (auto* music = KidsMusicTutorialManager::instance.Get()) {
            music->StartCoroutine(music->RefreshDataTutorialData(0.0));
        }
    };
}

void KidsMusicGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
}

void KidsMusicGameController::Start() {
    if (auto* tracker = ActivityTrackerManager::Instance())
        tracker->CurrentSubActivity = SubActivities::KIDS_MUSIC_INSTRUMENT;
}

void KidsMusicGameController::SwitchBack() { engine::Log::AppInfo("Baked"); }

void KidsMusicGameController::ResetAllPlaceHolder() {
    for (const auto& panel : placeHolders) {
        if (engine::GameObject* object = panel.Get()) object->SetActive(false);
    }
}

void KidsMusicGameController::HomeBtnClicked() {
    if (auto* names = CheckingActivityName::Instances.Get()) names->ResetActivityName();
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) sounds->PlayClickSound();
    // While the flag is set, back only leaves the instrument: the flag is cleared and the method
    // returns, so the next press goes on to the tests below.
    if (engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, 0) != 0) {
        Brelmor::Analytics::AnalyticsManager::LogEvent("screen_view", "selected", kAnalyticsName);
        Restart();
        engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
        SubmenuClicked = false;
        return;
    }
    if (auto* tutorial = TutorialController::Instance(); tutorial && tutorial->IsTutorialOn()) {
        tutorial->TogglePointer(false);
        tutorial->SetTutorialOff();
    }
    // Phase 0 is the picker. From a later one, such as the result at 2, back restarts the game and
    // does not go to the menu.
    if (PhaseIndex() != 0) {
        engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
        Restart();
        ResetAllPlaceHolder();
        return;
    }
    ::Merrowin::Common::ResultPhase::MarkSceneFinished();
    if (auto* loader = AddressableManager::Instance()) loader->HopscapeLoadScene("MainMenu");
}

}  // namespace com::Merrowin::KidsMusic
