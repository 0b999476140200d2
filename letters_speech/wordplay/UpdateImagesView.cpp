/*
 * Shows a word's picture as a skin mixed over the base skin of a skeletal figure. Enabling finds
 * the figure on the same object if none was set, and the other methods do nothing while that
 * reference is empty.
 */
#include "letters_speech/wordplay/UpdateImagesView.h"

#include "engine/animation/SkeletalFigure.h"
#include "engine/core/GameObject.h"

namespace WordPlayGame {

void UpdateImagesView::OnEnable() {
    if (!skeletonAnimation) skeletonAnimation = GetGameObject()->GetComponent<engine::SkeletalFigure>();
}

void UpdateImagesView::UpdateObjectSkin(const std::string& name) {
    characterSkin = "ObectList/" + name;
    if (engine::SkeletalFigure* figure = skeletonAnimation.Get())
        figure->SetMixedSkin({baseSkin, characterSkin}, "characterSkin");
}

void UpdateImagesView::StartAnimation() {
    if (engine::SkeletalFigure* figure = skeletonAnimation.Get()) figure->SetEnabled(true);
}

void UpdateImagesView::StopAnimation() {
    if (engine::SkeletalFigure* figure = skeletonAnimation.Get()) figure->SetEnabled(false);
}

void UpdateImagesView::Reload() {
    engine::SkeletalFigure* figure = skeletonAnimation.Get();
    if (!figure) return;
    // The dance restarts on track 0 and loops; advancing by zero adds no playing time.
    figure->SetAnimation(0, kDanceAnimation, true);
    figure->Advance(0);
}

}  // namespace WordPlayGame
