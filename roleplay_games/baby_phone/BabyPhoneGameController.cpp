/*
 * Runs the phone scene's navigation and its links to tracking, tutorial and audio. AwakeChild
 * publishes the controller in instance, where the back and home hooks, MarkUsed and
 * SetHomeButtonClickable find it. The stored IS_SUB_MENU value steers the back button: nonzero
 * returns to the phone's home, zero leaves for the main menu.
 */
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"

#include "activity_framework/SceneHooks.h"
#include "activity_framework/phases/ResultPhase.h"
#include "activity_framework/tracking/ActivityTrackerManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/hints/HeartBeatAnim.h"
#include "ui/pages/ManagerFactory.h"
#include "ui/scene_loading/AddressableManager.h"

// The hooks capture nothing and look their objects up at each call, so they can be registered
// before the scene exists and hold no pointer to an old controller.
void BabyPhoneGameController::RegisterSceneHooks() {
    auto& hooks = com::Merrowin::Core::SceneHooks::For(kSceneName);
    hooks.back = [] {
        BabyPhoneGameController* game = instance.Get();
        if (game) game->OnBackButtonClicked();
        // Tells the caller whether a controller was there to take the back press.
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
    if (auto* tracker = ActivityTrackerManager::Instance()) tracker->CurrentSubActivity = SubActivities::BABY_PHONE;
}

void BabyPhoneGameController::Click() {
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) sounds->PlayClickSound();
}

void BabyPhoneGameController::MarkUsed() {
    const BabyPhoneGameController* game = instance.Get();
    auto* tracker = ActivityTrackerManager::Instance();
    // Files the item selected at this moment, so call it while that selection still stands.
    if (game && tracker) tracker->BabyPhoneActivityTrackerList.insert(game->SelectedItemId());
}

// A missing tutorial controller counts as off, so callers may use Instance() unchecked after a
// true answer.
bool BabyPhoneGameController::TutorialOn() {
    const TutorialController* tutorial = TutorialController::Instance();
    return tutorial && tutorial->IsTutorialOn();
}

void BabyPhoneGameController::SetHomeButtonClickable(bool clickable) {
    const BabyPhoneGameController* game = instance.Get();
    // With no controller, no home object or no Button on it, the call changes nothing.
    if (!game || !game->homeBtnTransform) return;
    if (auto* button = game->homeBtnTransform->GetComponent<engine::Button>()) button->SetInteractable(clickable);
}

// Ends a running tutorial before the restart, and clears the sub-menu flag so that the next back
// press leaves the scene instead of coming here again.
void BabyPhoneGameController::HomeBtnClicked() {
    Click();
    if (HeartBeatAnim::Instance) HeartBeatAnim::Instance->StopAnimation();
    if (auto* tutorial = TutorialController::Instance(); tutorial && tutorial->IsTutorialOn()) {
        tutorial->TogglePointer(false);
        tutorial->SetTutorialOff();
        if (auto* phone = BabyPhoneTutorialController::NewInstance.Get()) phone->IsHomeButtonTutorialClicked = false;
    }
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
    Restart();
    ResetAllPlaceHolder();
}

void BabyPhoneGameController::ResetAllPlaceHolder() {
    // Empty slots in placeHolders are skipped.
    for (const auto& page : placeHolders)
        if (page) page->SetActive(false);
}

void BabyPhoneGameController::OnBackButtonClicked() {
    auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>();
    if (sounds) {
        sounds->PlayClickSound();
        sounds->StopCommonAudio();
        sounds->StopGameNarrationAudio();
    }
    // The return matters: without it one press would go home and also load the main menu. A value
    // that was never stored reads as 0 and leaves the scene.
    if (engine::PlayerPrefs::GetInt(MerrowinGameConstants::IS_SUB_MENU, 0) != 0) {
        HomeBtnClicked();
        return;
    }
    Merrowin::Common::ResultPhase::MarkSceneFinished();
    if (auto* names = CheckingActivityName::Instances.Get()) names->ResetActivityName();
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    if (auto* loader = AddressableManager::Instance()) loader->HopscapeLoadScene("MainMenu");
    if (sounds) sounds->TurnBackgroundMusicONOFF(false);
}
