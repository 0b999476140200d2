/*
 * Awake takes the cover from the activity manager, so that reference and EraseTexture must be set
 * before the object wakes; a later SetEraseTexture stores the new brush and passes it straight to
 * the card.
 */
#include "learning_games/scratch/ScratchCardManager.h"

#include "engine/core/GameObject.h"
#include "learning_games/scratch/ScratchCard.h"
#include "learning_games/scratch/ScratchingActivityManager.h"

void ScratchCardManager::Awake() {
    const bool mesh = RenderType == ScratchCardRenderType::MeshRenderer;
    const bool sprite = RenderType == ScratchCardRenderType::SpriteRenderer;
    if (MeshCard) MeshCard->SetActive(mesh);
    if (SpriteCard) SpriteCard->SetActive(sprite);
    // Every kind other than mesh or sprite falls to the image card.
    if (ImageCard) ImageCard->SetActive(!mesh && !sprite);
    if (ScratchCard* card = Card.Get()) {
        if (scratchingActivityManager) card->SetCover(scratchingActivityManager->GetRandomTopImage());
        card->SetEraseTexture(EraseTexture);
    }
}

void ScratchCardManager::SetEraseTexture(const engine::SpritePtr& texture) {
    EraseTexture = texture;
    if (ScratchCard* card = Card.Get()) card->SetEraseTexture(texture);
}
