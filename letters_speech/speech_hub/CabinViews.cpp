/*
 * Keeps a hub tile's progress ring and ad badge in step with its state. Enabling the tile decides
 * the badge and clears the ring, Follow() takes a load and shows the ring, and Update() copies the
 * load's progress onto it until the load is done. Disabling drops the load, so a tile that is
 * shown again starts without a ring.
 */
#include "letters_speech/speech_hub/CabinViews.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/ui/Image.h"
#include "foundation/state/LocalDataManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"

namespace {

// Gives null when the ring is not set or has no child, and ShowProgress() then does nothing.
engine::Image* RingFill(const engine::Ref<engine::Image>& ring) {
    if (!ring) return nullptr;
    auto* transform = ring->GetTransform();
    if (transform->ChildCount() == 0) return nullptr;
    return transform->GetChild(0)->GetGameObject()->GetComponent<engine::Image>();
}

}  // namespace

void CabinViews::OnEnable() {
    auto* data = LocalDataManager::Instance();
    const bool comingSoon = CommingSoon && CommingSoon->ActiveSelf();
    if (data && data->IsHopscape && data->SaveData().IsAdAllowed() && !comingSoon) {
        auto* rewards = RewardAdJsonController::Instance();
        RewardAdStatus = rewards && rewards->GetSubGategoryAdStatus(RewardAdIndex);
        if (AdIcon) AdIcon->SetActive(RewardAdStatus);
    }
    fillamoutval = 0;
    ShowProgress(0);
    if (ThumbnailProgressionImage) ThumbnailProgressionImage->GetGameObject()->SetActive(false);
}

void CabinViews::OnDisable() {
    if (ThumbnailProgressionImage) ThumbnailProgressionImage->GetGameObject()->SetActive(false);
    load_.reset();
}

void CabinViews::ShowProgress(float progress) {
    if (engine::Image* fill = RingFill(ThumbnailProgressionImage))
        fill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void CabinViews::Follow(std::shared_ptr<engine::SceneLoadOperation> load) {
    load_ = std::move(load);
    if (ThumbnailProgressionImage) ThumbnailProgressionImage->GetGameObject()->SetActive(true);
}

void CabinViews::Update() {
    if (!load_) return;
    // A progress of 0.9 fills the ring, so 0.45 shows half; what goes beyond is clamped in
    // ShowProgress().
    ShowProgress(load_->Progress() / 0.9f);
    if (load_->IsDone()) load_.reset();
}
