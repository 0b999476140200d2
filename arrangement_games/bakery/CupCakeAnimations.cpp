#include "arrangement_games/bakery/CupCakeAnimations.h"

#include "engine/animation/Animator.h"

void CupCakeAnimations::Play(std::string_view state) {
    last_ = state;
    if (engine::Animator* clips = animator.Get()) clips->Play(state);
}
