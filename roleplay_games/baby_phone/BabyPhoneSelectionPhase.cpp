/*
 * Turns a tap on a home-screen icon into the choice of a section. OnItemSelected takes the tap and
 * passes it to Pick, through an interstitial when there is an ads handler. Pick writes the choice
 * to the save data, analytics, tutorial and game controller, then moves the phase on. Most helpers
 * are looked up at each use and skipped when absent, but without the game controller Pick ends
 * early.
 */
#include "roleplay_games/baby_phone/BabyPhoneSelectionPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/state/LocalDataManager.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hints/HeartBeatAnim.h"

void BabyPhoneSelectionPhase::Start() {
    if (entryAnimation) entryAnimation->SetEnabled(true);
}

void BabyPhoneSelectionPhase::StartPhase() {
    Phase::StartPhase();
    if (auto* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
}

void BabyPhoneSelectionPhase::OnItemSelected(int itemId) {
    auto* ads = Assets::BRMAds::BRMAdsHandler::Instance();
    if (!ads) {
        Pick(itemId);
        return;
    }
    // The phase may be gone when the callback runs, so it holds a Ref and tests it.
    ads->ShowInterstitial([self = engine::Ref<BabyPhoneSelectionPhase>(this), itemId] {
        if (self) self->Pick(itemId);
    });
}

void BabyPhoneSelectionPhase::Pick(int itemId) {
    // Must come before TimeDelayToPlayMenu, which reads this name back as its event name.
    if (auto* data = LocalDataManager::Instance()) data->SaveData().hopscapeSubActivityName = kEventName;
    // Id 8 (kNoPage) lies past the table's 0 to 7, so staying home logs no section.
    if (itemId >= 0 && itemId < BabyPhoneTable::kSectionCount)
        TimeDelayToPlayMenu(BabyPhoneTable::kSections[itemId].analytics);
    if (auto* phone = BabyPhoneTutorialController::NewInstance.Get()) phone->CurrentSelectedActivityIndex = itemId;
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 1);
    BabyPhoneGameController::Click();
    BabyPhoneGameController* game = BabyPhoneGameController::instance.Get();
    if (!game) return;
    // Stored before the phase advances, so the next phase already finds the new choice.
    game->SetSelectedItemId(itemId);
    if (itemId != BabyPhoneTable::kNoPage) game->ActivateNextPhase();
    if (game->homeBtnTransform)
        if (auto* button = game->homeBtnTransform->GetComponent<engine::Button>()) button->SetEnabled(true);
    if (HeartBeatAnim::Instance) HeartBeatAnim::Instance->StartAnim();
}

// Logs at once, without a delay; kEventName stands in when there is no save data or the saved name
// is empty.
void BabyPhoneSelectionPhase::TimeDelayToPlayMenu(const std::string& value) {
    std::string event = kEventName;
    if (auto* data = LocalDataManager::Instance(); data && !data->SaveData().hopscapeSubActivityName.empty())
        event = data->SaveData().hopscapeSubActivityName;
    Brelmor::Analytics::AnalyticsManager::LogEvent(event, "selected", value);
    if (auto* names = CheckingActivityName::Instances.Get()) names->CurrentActivity(value);
}
