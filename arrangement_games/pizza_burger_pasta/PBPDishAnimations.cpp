/*
 * Plays a clip on the animator that the subclass names for it, and switches a dish's animators off
 * as a group.
 */
#include "arrangement_games/pizza_burger_pasta/PBPDishAnimations.h"

#include <algorithm>

#include "engine/animation/Animator.h"

void PBPDishAnimations::PlayAnimation(std::string_view clip) {
    engine::Animator* animator = AnimatorFor(clip);
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(clip);
}

void PBPDishAnimations::DisableAnimators() {
    const std::vector<engine::Animator*> animators = Switched();
    // The top bun's own component has none of the layer animators set, so it leaves here without
    // touching anything.
    if (std::any_of(animators.begin(), animators.end(), [](const engine::Animator* a) { return !a; })) return;
    for (engine::Animator* animator : animators) animator->SetEnabled(false);
}
