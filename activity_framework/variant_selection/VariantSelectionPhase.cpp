/*
 * Takes a tap on a variant button through to the game's next phase. OnItemSelected filters the tap
 * and may show an ad, Choose logs it and pulses the button, PulseDone adds the row's delay, and
 * CompleteClick hands the index to the game controller. One index serves the button, badge,
 * analytics value and SelectedItemId, so those lists must keep the same order. Two flags hold back
 * further taps: awaitingAd_ while an ad is up, and IsChosen from Choose onward.
 */
#include "activity_framework/variant_selection/VariantSelectionPhase.h"

#include <cstddef>

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/state/LocalDataManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/BRMAdsHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "ui/audio/MerrowinAudioController.h"

namespace com::Merrowin::Core {

namespace {

// Without a data manager the answer is no, so a tap then asks for no ad.
bool IsMerrowinEdition() {
    const LocalDataManager* data = LocalDataManager::Instance();
    return data && data->IsHopscape;
}

}  // namespace

void VariantSelectionPhase::Start() {
    if (!row || !row->gateCategory) return;
    RewardAdJsonController* map = RewardAdJsonController::Instance();
    if (!map) return;
    // The callback holds a Ref and tests it, because the phase may be gone by the time the
    // category data is there.
    map->GetCategoryData(row->gateCategory, [self = engine::Ref<VariantSelectionPhase>(this)] {
        if (self) self->RefreshBadges();
    });
}

void VariantSelectionPhase::RefreshBadges() {
    LocalDataManager* data = LocalDataManager::Instance();
    // Leaving here keeps the badges as they are; past this point each one is set, and without a
    // map each is hidden.
    if (!data || !data->IsHopscape || !data->SaveData().IsAdAllowed()) return;
    RewardAdJsonController* map = RewardAdJsonController::Instance();
    for (std::size_t i = 0; i < RewardAdIcons.size(); ++i) {
        if (engine::GameObject* badge = RewardAdIcons[i].Get())
            badge->SetActive(map && map->GetSubGategoryAdStatus(static_cast<int>(i)));
    }
}

void VariantSelectionPhase::StartPhase() {
    // Every picker writes 0, the kids music one too: a stale 1 from a reload would make the first back
    // on the picker restart it instead of leaving the game.
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
    Phase::StartPhase();
    if (!row) return;
    GameHUDManager* hud = GameHUDManager::SP.Get();
    switch (row->startExtra) {
        case VariantSelectionRow::StartExtra::None:
            break;
        case VariantSelectionRow::StartExtra::HideTutorialAndDone:
            if (hud) {
                hud->SetActiveTutorialButton(false);
                hud->SetActiveDoneButton(false);
            }
            break;
        case VariantSelectionRow::StartExtra::HidePointerAndTutorial:
            if (TutorialController* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
            if (hud) hud->SetActiveTutorialButton(false);
            break;
    }
}

void VariantSelectionPhase::EndPhase() { Phase::EndPhase(); }

bool VariantSelectionPhase::BadgeShown(int itemId) const {
    // A negative id becomes a huge index in the cast and fails the size test below.
    const auto index = static_cast<std::size_t>(itemId);
    if (!row || !row->gateCategory || index >= RewardAdIcons.size()) return false;
    const engine::GameObject* badge = RewardAdIcons[index].Get();
    // Asks the badge object itself, not the map, so the ad follows what RefreshBadges or the scene
    // last switched on.
    return badge && badge->ActiveSelf();
}

void VariantSelectionPhase::OnItemSelected(int itemId) {
    // Choose indexes SubMenuButtons without a check of its own and relies on this one.
    if (itemId < 0 || static_cast<std::size_t>(itemId) >= SubMenuButtons.size() ||
        !SubMenuButtons[static_cast<std::size_t>(itemId)]) {
        engine::Log::Error("VariantSelectionPhase: no button for variant " + std::to_string(itemId) + "; ignored");
        return;
    }
    // Only the first tap counts: a second one while the first pulses would log and record a variant the
    // game does not open.
    if (IsChosen() || awaitingAd_) return;
    Assets::BRMAds::BRMAdsHandler* ads = Assets::BRMAds::BRMAdsHandler::Instance();
    if (ads && BadgeShown(itemId) && IsMerrowinEdition()) {
        // Set before the request: if ShowReward ran its callback at once, setting it afterwards
        // would leave it true and block later taps.
        awaitingAd_ = true;
        ads->ShowReward([self = engine::Ref<VariantSelectionPhase>(this), itemId] {
            if (!self) return;
            self->awaitingAd_ = false;
            // The variant opens before the ad flags are read, so it opens even if no ad was shown.
            // Only the badge's map entry depends on them.
            self->Choose(itemId);
            const auto* driver = Assets::BRMAds::AdManager::Instance();
            if (!driver || !(driver->isInterstitialAdShowed || driver->isRewardedAdShowed)) return;
            if (RewardAdJsonController* map = RewardAdJsonController::Instance())
                map->ChangeSubcategoryAdStatus(self->row->gateCategory, itemId);
        });
        return;
    }
    Choose(itemId);
}

void VariantSelectionPhase::Choose(int itemId) {
    // Tested again because an ad may have come between the tap and this call.
    if (IsChosen()) return;
    SendAnalytics(itemId);
    MerrowinAudioController* audio = MerrowinAudioController::Instance();
    if (audio && row && row->stopsNarration) audio->StopGameNarrationAudio();
    if (audio) audio->PlayClickSound();
    // Marked as the pulse starts, not when it ends, so taps during the animation are dropped.
    MarkChosen();
    const float scale = row ? row->pulseScale : 1.2f;
    const double seconds = row ? row->pulseSeconds : 0.4;
    engine::Transform* button = SubMenuButtons[static_cast<std::size_t>(itemId)]->GetTransform();
    engine::TransformTweens::Scale(button, engine::Vector3{scale, scale, scale}, seconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self = engine::Ref<VariantSelectionPhase>(this), itemId] {
            if (self) self->PulseDone(itemId);
        });
}

void VariantSelectionPhase::PulseDone(int itemId) {
    const double wait = row ? row->completeDelay : 0.0;
    // A phase that was hidden during the pulse skips the delay and completes at once.
    if (wait > 0.0 && GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(CompleteAfter(wait, itemId));
    } else {
        CompleteClick(itemId);
    }
}

engine::Routine VariantSelectionPhase::CompleteAfter(double seconds, int val) {
    co_await engine::Wait::Seconds(seconds);
    CompleteClick(val);
}

void VariantSelectionPhase::SendAnalytics(int itemId) {
    if (!row) return;
    // The activity key is stored even for an index without a value; only the event needs one. In
    // the juicer row, index 2 logs "juicy_blast_juice_2" under "juicy_blast".
    if (LocalDataManager* data = LocalDataManager::Instance())
        data->SaveData().hopscapeSubActivityName = row->analyticsKey;
    if (itemId < 0 || static_cast<std::size_t>(itemId) >= row->values.size()) return;
    TimeDelayToPlayMenu(row->values[static_cast<std::size_t>(itemId)]);
}

void VariantSelectionPhase::TimeDelayToPlayMenu(const std::string& value) {
    if (!row) return;
    Brelmor::Analytics::AnalyticsManager::LogEvent(row->analyticsKey, "selected", value);
    // The scene's CheckingActivityName, if it has started, gets the same name as the event.
    if (CheckingActivityName* tracker = CheckingActivityName::Instances.Get()) tracker->CurrentActivity(value);
}

void VariantSelectionPhase::CompleteClick(int val) {
    // Replaces the 0 written by StartPhase, now that a variant is open.
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 1);
    // A controller set on the phase takes precedence over the global instance.
    GameController* game = gameController ? gameController.Get() : GameController::Instance();
    if (!game) return;
    // The id must be in place before the phase changes: CreationStateController::InitStateMachine
    // picks its recipe by it.
    game->SetSelectedItemId(val);
    game->ActivateNextPhase();
}

}  // namespace com::Merrowin::Core
