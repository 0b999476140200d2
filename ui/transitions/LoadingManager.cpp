/*
 * One endless tween drives everything: Awake builds it and each finished half turn calls
 * OnHalfTurn, which changes the card or ends the show. Without a loadingImage there is no tween,
 * so nothing here changes cards or reacts to isLoading.
 */
#include "ui/transitions/LoadingManager.h"

#include "engine/core/Transform.h"
#include "engine/tween/EulerTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void LoadingManager::Awake() {
    bgAlphaImage = GetComponent<engine::Image>();
    if (engine::Image* image = loadingImage.Get()) {
        turn_ = engine::TransformTweens::LocalRotate(image->GetTransform(), {0.0f, 0.0f, kHalfTurnDegrees},
                                                     AnimationSpeed, engine::RotationMode::AsGiven);
        turn_.SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::Flash)
            .SetAutoKill(false)
            .OnStepComplete([self = engine::Ref<LoadingManager>(this)] {
                if (self) self->OnHalfTurn();
            });
    }
    isLoading = false;
}

void LoadingManager::OnDestroy() {
    // The tween loops without end and would not stop by itself.
    turn_.Kill();
    Singleton::OnDestroy();
}

void LoadingManager::OnHalfTurn() {
    // The flag is read only here, so setting it takes effect up to one half turn later.
    if (isLoading) {
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(false);
        if (engine::Image* backdrop = bgAlphaImage.Get()) backdrop->SetEnabled(true);
        turn_.Pause();
        return;
    }
    if (alphabetSprite.empty()) return;
    // The list may have shrunk since the last card.
    if (index < 0 || index >= static_cast<int>(alphabetSprite.size())) index = 0;
    if (engine::Image* cards = alphabetImage.Get()) cards->SetSprite(alphabetSprite[static_cast<std::size_t>(index)]);
    // Wraps after the last card: with 3 cards, index 2 is followed by 0.
    index = (index + 1) % static_cast<int>(alphabetSprite.size());
}
