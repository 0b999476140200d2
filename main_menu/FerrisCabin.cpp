/*
 * Runs one cabin of the menu wheel: its picture, its blinking lamp, its ad marker and its loading
 * ring. OnEnable refreshes the ad marker and empties the ring, Update then copies the shared
 * loader's progress into it, and EnableIconBuffer makes the ring visible.
 */
#include "main_menu/FerrisCabin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "foundation/cache/FileManager.h"
#include "foundation/state/LocalDataManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "ui/scene_loading/AddressableManager.h"

void FerrisCabin::Awake() {
    forgivableByHardwareBack = true;
    UIPanel::Awake();
}

void FerrisCabin::OnEnable() {
    auto* data = LocalDataManager::Instance();
    // When this test fails, the marker and Reward_Ad_Status keep their earlier values.
    if (data && data->IsHopscape && data->SaveData().IsAdAllowed()) {
        if (auto* map = RewardAdJsonController::Instance()) {
            Reward_Ad_Status = map->GetMainGategoryAdStatus(LabelName);
            if (AdIcon) AdIcon->SetActive(Reward_Ad_Status);
        }
    }
    forgivableByHardwareBack = true;
    fillamoutval = 0.0f;
    if (auto* fill = ProgressFill()) fill->SetFillAmount(0.0f);
}

void FerrisCabin::OnDisable() {
    if (FileManager::HasInstance()) FileManager::Instance()->RemoveReference(this);
}

void FerrisCabin::Update() {
    // Every cabin follows the one load; only the tapped cabin's ring is shown. Reading the progress must
    // not make the loader: only a load in progress has one.
    if (!AddressableManager::HasInstance()) return;
    const float percent = AddressableManager::Instance()->DownloadPercent;
    // Up to 0.1 the ring keeps its last fill; above that, with fillamoutval at 0, progress of 0.4
    // fills 0.4 of it.
    if (percent <= kProgressThreshold) return;
    if (auto* fill = ProgressFill()) fill->SetFillAmount(fillamoutval + percent);
}

// Returns null when the ring is unset or has no child, so callers test the result.
engine::Image* FerrisCabin::ProgressFill() const {
    engine::GameObject* ring = ThumbnailProgressionImage.Get();
    if (!ring || ring->GetTransform()->ChildCount() == 0) return nullptr;
    return ring->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Image>();
}

void FerrisCabin::SetImage(engine::SpritePtr picture) {
    sprite = std::move(picture);
    if (Thumbnail) Thumbnail->SetSprite(sprite);
}

void FerrisCabin::ReloadImage() {
    if (!Thumbnail) return;
    // Clearing first makes the second call a real change, though the sprite is the same one.
    Thumbnail->SetSprite(nullptr);
    Thumbnail->SetSprite(sprite);
}

void FerrisCabin::EnableIconBuffer() {
    if (ThumbnailProgressionImage) ThumbnailProgressionImage->SetActive(true);
}

std::string FerrisCabin::Key() const {
    const engine::Image* picture = Thumbnail.Get();
    return picture && picture->GetSprite() ? picture->GetSprite()->Name() : std::string();
}

engine::Routine FerrisCabin::StartAnim() {
    const std::size_t frames = animationSprites.size();
    if (frames == 0) co_return;
    co_await engine::Wait::Seconds(kFrameSeconds);
    if (thumbnailImage) thumbnailImage->SetSprite(animationSprites[0]);
    if (frames == 1) co_return;
    // Wrapping goes to 1, not 0: four frames run 0, 1, 2, 3, 1, 2, 3. A single frame must leave
    // above, since index 1 would be past its end.
    for (std::size_t frame = 1;; frame = frame + 1 < frames ? frame + 1 : 1) {
        co_await engine::Wait::Seconds(kFrameSeconds);
        if (thumbnailImage) thumbnailImage->SetSprite(animationSprites[frame]);
    }
}
