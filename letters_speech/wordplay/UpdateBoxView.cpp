/*
 * Dresses the gift box in the next skin of a list and controls its opening animation. Skins are
 * taken in turn through a counter kept between calls, while starting and stopping merely enable or
 * disable the figure.
 */
#include "letters_speech/wordplay/UpdateBoxView.h"

#include "engine/animation/SkeletalFigure.h"
#include "engine/core/GameObject.h"

namespace WordPlayGame {

void UpdateBoxView::OnEnable() {
    if (!skeletonAnimation) skeletonAnimation = GetGameObject()->GetComponent<engine::SkeletalFigure>();
}

void UpdateBoxView::UpdateBoxSkin() {
    if (giftSkins.empty()) return;
    // Wrapped before use, so the index stays below the list's size even if the list has shrunk.
    // Three skins give 0, 1, 2, 0.
    if (counter >= static_cast<int>(giftSkins.size())) counter = 0;
    boxSkin = "GreenSkin/" + giftSkins[static_cast<std::size_t>(counter)];
    if (engine::SkeletalFigure* figure = skeletonAnimation.Get()) figure->SetMixedSkin({baseSkin, boxSkin}, "boxSkin");
    ++counter;
}

void UpdateBoxView::StartAnimation() {
    if (engine::SkeletalFigure* figure = skeletonAnimation.Get()) figure->SetEnabled(true);
}

void UpdateBoxView::StopAnimation() {
    if (engine::SkeletalFigure* figure = skeletonAnimation.Get()) figure->SetEnabled(false);
}

void UpdateBoxView::Reload() {
    engine::SkeletalFigure* figure = skeletonAnimation.Get();
    if (!figure) return;
    // The lid closed again, ready to open.
    figure->SetAnimation(0, kOpenAnimation, false);
    // Advancing by zero applies the opening's first pose at once, without any time passing.
    figure->Advance(0);
}

}  // namespace WordPlayGame
