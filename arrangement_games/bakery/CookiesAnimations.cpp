#include "arrangement_games/bakery/CookiesAnimations.h"

#include "engine/animation/Animator.h"

void CookiesAnimations::Play(std::string_view state) {
    last_ = state;
    if (engine::Animator* clips = animator.Get()) clips->Play(state);
}
