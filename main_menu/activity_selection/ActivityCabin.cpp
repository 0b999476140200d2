/*
 * Drives the parts of one tile: its picture, card, ad icon and progress ring, each skipped when
 * the scene left it unset. The ad mark is read once, on waking, so RewardAdIndex has to be in
 * place before the tile is activated; the ring can be shown, filled and hidden again later.
 */
#include "main_menu/activity_selection/ActivityCabin.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/cache/FileManager.h"
#include "foundation/state/LocalDataManager.h"
#include "services/rewarded_ads/RewardAdJsonController.h"
#include "ui/scene_kit/SceneKit.h"

void ActivityCabin::Awake() {
    LocalDataManager* data = LocalDataManager::Instance();
    // When this condition fails, RewardAdStatus and the icon keep whatever state the tile was
    // built with.
    if (data && data->IsHopscape && data->SaveData().IsAdAllowed()) {
        RewardAdJsonController* map = RewardAdJsonController::Instance();
        RewardAdStatus = map && map->GetSubGategoryAdStatus(RewardAdIndex);
        if (AdIcon) AdIcon->SetActive(RewardAdStatus);
    }
    fillamoutval = 0.0f;
    SetProgress(fillamoutval);
    ShowProgress(false);
}

void ActivityCabin::OnDisable() {
    if (FileManager::HasInstance()) FileManager::Instance()->RemoveReference(this);
    // A tile disabled in mid-load does not come back with its ring still showing.
    ShowProgress(false);
}

void ActivityCabin::SetImage(engine::SpritePtr sprite) {
    if (Thumbnail) Thumbnail->SetSprite(std::move(sprite));
}

void ActivityCabin::Decorate(engine::Color colour) {
    if (!card) return;
    const engine::Vector2 size = engine::RectTransform::Of(card->GetGameObject())->SizeDelta();
    // One picture per colour and size, shared by the tiles that use it.
    const std::string artName = "ActivitySelection/Card" + std::to_string(static_cast<int>(colour.r * 255)) + "_" +
                                std::to_string(static_cast<int>(colour.g * 255)) + "_" +
                                std::to_string(static_cast<int>(colour.b * 255));
    card->SetSprite(SceneKit::RoundedRect(artName, size, colour, 44));
}

std::string ActivityCabin::Caption() const { return Name ? Name->GetText() : std::string(); }

void ActivityCabin::ShowProgress(bool shown) {
    if (ThumbnailProgressionImage) ThumbnailProgressionImage->SetActive(shown);
}

// Moves the fill only; the ring stays hidden until ShowProgress(true), so a load needs both calls.
void ActivityCabin::SetProgress(float fill) {
    if (progressFill) progressFill->SetFillAmount(fill);
}
