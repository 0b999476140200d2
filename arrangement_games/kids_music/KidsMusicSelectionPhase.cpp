#include "arrangement_games/kids_music/KidsMusicSelectionPhase.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tracking/CheckingActivityName.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "arrangement_games/kids_music/KidsMusicGameController.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/state/LocalDataManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

namespace com::Merrowin::KidsMusic {

void KidsMusicSelectionPhase::StartPhase() {
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 0);
    Phase::StartPhase();
    if (auto* tutorial = TutorialController::Instance()) tutorial->TogglePointer(false);
    if (auto* hud = Core::GameHUDManager::SP.Get()) hud->SetActiveTutorialButton(false);
}

void KidsMusicSelectionPhase::OnItemSelected(int itemId) {
    if (LocalDataManager::HasInstance())
        LocalDataManager::Instance()->SaveData().hopscapeSubActivityName = kAnalyticsKey;
    if (itemId >= 0 && itemId < static_cast<int>(kValues.size())) {
        const char* value = kValues[static_cast<std::size_t>(itemId)];
        Brelmor::Analytics::AnalyticsManager::LogEvent(kAnalyticsKey, "selected", value);
        if (auto* names = CheckingActivityName::Instances.Get()) names->CurrentActivity(value);
    }
    auto* game = KidsMusicGameController::instance.Get();
    if (!game || game->SubmenuClicked) return;
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>()) sounds->PlayClickSound();
    game->SubmenuClicked = true;
    const bool hasButton = itemId >= 0 && itemId < static_cast<int>(SubMenuButtons.size()) &&
                           SubMenuButtons[static_cast<std::size_t>(itemId)];
    if (!hasButton) {
        CompleteClick(itemId);
        return;
    }
    engine::Transform* button = SubMenuButtons[static_cast<std::size_t>(itemId)]->GetTransform();
    engine::TransformTweens::Scale(button, kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self = engine::Ref<KidsMusicSelectionPhase>(this), itemId] {
            if (self) self->CompleteClick(itemId);
        });
}

void KidsMusicSelectionPhase::CompleteClick(int val) {
    engine::PlayerPrefs::SetInt(MerrowinGameConstants::IS_SUB_MENU, 1);
    auto* game = KidsMusicGameController::instance.Get();
    if (!game) return;
    game->SetSelectedItemId(val);
    game->ActivateNextPhase();
}

}  // namespace com::Merrowin::KidsMusic
