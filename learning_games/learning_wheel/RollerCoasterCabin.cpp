/*
 * Tints a cabin to show whether it is the selected one and decides if its rewarded-ad mark shows;
 * a single static selection is shared by the wheels that use these cabins.
 */
#include "learning_games/learning_wheel/RollerCoasterCabin.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/state/LocalDataManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"

void RollerCoasterCabin::SetSelectedCabin(RollerCoasterCabin* cabin) {
    // Runs before the new selection, so choosing the same cabin again still ends on its selected
    // colours.
    if (selected_) selected_->SetSelected(false);
    selected_ = cabin;
    if (cabin) cabin->SetSelected(true);
}

void RollerCoasterCabin::SetSelected(bool selected) {
    if (ThumbnailBG)
        engine::UiTweens::ColorTo(ThumbnailBG.Get(), selected ? SelectedColor : UnSelectedColor, kBackgroundSeconds);
    if (ThumbnailBGOutline)
        engine::UiTweens::ColorTo(ThumbnailBGOutline.Get(), selected ? SelectedColorOutline : UnSelectedColorOutline,
                                  kOutlineSeconds);
}

void RollerCoasterCabin::CheckRewardAdButtonStatus() {
    auto* state = LocalDataManager::Instance();
    if (!state || !state->IsHopscape || !state->SaveData().IsAdAllowed()) return;
    auto* gate = RewardAdJsonController::Instance();
    // A missing controller counts as no ad and hides the icon.
    RewardAdStatus = gate && gate->GetSubGategoryAdStatus(RewardAdIndex);
    if (AdIcon) AdIcon->SetActive(RewardAdStatus);
}
