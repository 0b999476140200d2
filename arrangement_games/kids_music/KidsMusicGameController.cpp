#include "arrangement_games/kids_music/KidsMusicGameController.h"

#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/phases/ResultPhase.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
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
        return game != nullptr;
    };
    hooks.tutorialRequested = [] {
        // The scene's tutorial controller is the manager itself; owned by it, the routine ends with the
        // object whose hints it reads.
        if (auto* music = KidsMusicTutorialManager::instance.Get()) {
            music->StartCoroutine(music->RefreshDataTutorialData(0.0));
        }
    };
}

void KidsMusicGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
}

void KidsMusicGameController::HomeBtnClicked() {
    if (auto* names = CheckingActivityName::Instances.Get()) names->ResetActivityName();
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) sounds->PlayClickSound();
    if (engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, 0) == 1) {
        Brelmor::Analytics::AnalyticsManager::LogEvent("screen_view", "selected", kAnalyticsName);
        Restart();
        engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
        return;
    }
    if (PhaseIndex() != 0) {
        if (auto* tutorial = TutorialController::Instance()) {
            tutorial->isTutorialOn = false;
            tutorial->TogglePointer(false);
        }
        Restart();
        return;
    }
    ::Merrowin::Common::ResultPhase::MarkSceneFinished();
    if (auto* loader = AddressableManager::Instance()) loader->HopscapeLoadScene("MainMenu");
}

}  // namespace com::Merrowin::KidsMusic
