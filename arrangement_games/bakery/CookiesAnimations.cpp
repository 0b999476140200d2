/*
 * Keeps the topping animator off until a clip is asked for, and remembers the clip's name even
 * when no animator is set.
 */
#include "arrangement_games/bakery/CookiesAnimations.h"

#include "engine/animation/Animator.h"

void CookiesAnimations::Start() {
    Instance = this;
    DisableAllAnimator();
}

void CookiesAnimations::DisableAllAnimator() {
    if (engine::Animator* clips = animator.Get()) clips->SetEnabled(false);
}

void CookiesAnimations::Play(std::string_view state) {
    last_ = state;
    engine::Animator* clips = animator.Get();
    if (!clips) return;
    clips->SetEnabled(true);
    clips->Play(state);
}
