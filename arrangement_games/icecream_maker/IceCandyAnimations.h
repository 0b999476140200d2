/*
 * Plays the lolly's clips by name on its topping or sauce through the base class's Play. The
 * running component is reachable through the static Instance, which is set in Start and given up
 * in OnDestroy.
 */
#pragma once

#include "arrangement_games/icecream_maker/TreatAnimations.h"

// The ice lolly's clips: three toppings and two sauces; it takes no fruit.
class IceCandyAnimations : public TreatAnimations {
public:
    // Null until a lolly's Start has run, so callers must check it.
    static inline engine::Ref<IceCandyAnimations> Instance;

    void PlayTop1CandyAnimation() { Play(Topping.Get(), "Topping1"); }
    void PlayTop2CandyAnimation() { Play(Topping.Get(), "Topping2"); }
    void PlayTop3CandyAnimation() { Play(Topping.Get(), "Topping3"); }
    void PlayChocoSauceCandyAnimation() { Play(Sauce.Get(), "ChocoSauce"); }
    void PlayVenillaSauceCandyAnimation() { Play(Sauce.Get(), "VenillaSauce"); }

protected:
    bool AllSet() const override;
    void Start() override {
        Instance = this;
        TreatAnimations::Start();
    }
    void OnDestroy() override {
        // If another lolly has taken Instance since, destroying this one must leave that reference
        // alone.
        if (Instance.Get() == this) Instance = nullptr;
    }
};
