#include "roleplay_games/baby_phone/BabyPhoneGameController.h"

#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/phases/ResultPhase.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/scene_loading/AddressableManager.h"

void BabyPhoneGameController::RegisterSceneHooks() {
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    hooks.back = [] {
        BabyPhoneGameController* game = instance.Get();
        if (game) game->OnBackButtonClicked();
        return game != nullptr;
    };
    hooks.tutorialRequested = [] {
        if (auto* phone = BabyPhoneTutorialController::NewInstance.Get()) phone->CheckForAllTutorials();
    };
    hooks.homeControl = []() -> engine::GameObject* {
        const BabyPhoneGameController* game = instance.Get();
        return game ? game->homeBtnTransform.Get() : nullptr;
    };
}

void BabyPhoneGameController::AwakeChild() {
    BaseGameController::AwakeChild();
    instance = this;
}

void BabyPhoneGameController::OnBackButtonClicked() {
    auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>();
    if (sounds) {
        sounds->PlayClickSound();
        sounds->StopCommonAudio();
        sounds->StopGameNarrationAudio();
    }
    if (engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, 0) == 1) {
        if (auto* tutorial = TutorialController::Instance()) {
            tutorial->isTutorialOn = false;
            tutorial->TogglePointer(false);
        }
        engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
        Restart();
        return;
    }
    Merrowin::Common::ResultPhase::MarkSceneFinished();
    if (auto* names = CheckingActivityName::Instances.Get()) names->ResetActivityName();
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    if (auto* loader = AddressableManager::Instance()) loader->HopscapeLoadScene("MainMenu");
    if (sounds) sounds->TurnBackgroundMusicONOFF(false);
}
