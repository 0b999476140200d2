/*
 * Keeps the cupcake animator off until a decoration's clip is asked for, and records the name
 * before checking that an animator exists.
 */
#include "arrangement_games/bakery/CupCakeAnimations.h"

#include "engine/animation/Animator.h"

void CupCakeAnimations::Start() {
    Instance = this;
    DisableAllAnimators();
}

void CupCakeAnimations::DisableAllAnimators() {
    if (engine::Animator* clips = animator.Get()) clips->SetEnabled(false);
}

void CupCakeAnimations::Play(std::string_view state) {
    last_ = state;
    engine::Animator* clips = animator.Get();
    if (!clips) return;
    clips->SetEnabled(true);
    clips->Play(state);
}
