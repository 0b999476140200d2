/*
 * Maps each topping and sauce call to a clip name on the matching animator and leaves the playing
 * to the base class. Starting puts the component in Instance, then lets the base switch the
 * animators off.
 */
#pragma once

#include "arrangement_games/icecream_maker/TreatAnimations.h"

// The cup's clips: three toppings, two sauces and five fruits.
class StrawberryIceAnimation : public TreatAnimations {
public:
    static inline engine::Ref<StrawberryIceAnimation> Instance;

    void PlayTop1StrawberryAnimation() { Play(Topping.Get(), "Topping1"); }
    void PlayTop2StrawberryAnimation() { Play(Topping.Get(), "Topping2"); }
    void PlayTop3StrawberryAnimation() { Play(Topping.Get(), "Topping3"); }
    void PlayChocoSauceStrawberryAnimation() { Play(Sauce.Get(), "ChocoSauce"); }
    void PlayVenillaSauceStrawberryAnimation() { Play(Sauce.Get(), "VenillaSauce"); }
    // The fruit of that number, 1 to 5.
    void PlayfruitStrawberryAnimation(int fruit);

protected:
    void Start() override {
        Instance = this;
        TreatAnimations::Start();
    }
    void OnDestroy() override {
        // Another cup may have registered itself since; its entry must stay.
        if (Instance.Get() == this) Instance = nullptr;
    }
};
