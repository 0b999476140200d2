/*
 * Starts clips on a treat's animators, enabling the one it is given, and rests them all again by
 * disabling them.
 */
#include "arrangement_games/icecream_maker/TreatAnimations.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

bool TreatAnimations::AllSet() const { return Topping && Sauce && Fruit; }

void TreatAnimations::DisableAllAnimator() {
    // One needed animator left unset leaves the others untouched too.
    if (!AllSet()) return;
    for (engine::Animator* animator : {Topping.Get(), Sauce.Get(), Fruit.Get()}) {
        // An override of AllSet may accept a missing animator.
        if (animator) animator->SetEnabled(false);
    }
}

void TreatAnimations::Play(engine::Animator* animator, std::string_view clip) {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(clip);
    engine::Log::AppInfo(std::string(clip) + " animation played");
}
