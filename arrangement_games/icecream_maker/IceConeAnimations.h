#pragma once

#include "arrangement_games/icecream_maker/TreatAnimations.h"

// The cone's clips: three toppings, two sauces and five fruits.
class IceConeAnimations : public TreatAnimations {
public:
    static inline engine::Ref<IceConeAnimations> Instance;

    void PlayTop1Animation() { Play(Topping.Get(), "Topping1"); }
    void PlayTop2Animation() { Play(Topping.Get(), "Topping2"); }
    void PlayTop3Animation() { Play(Topping.Get(), "Topping3"); }
    void PlayChocoSauceAnimation() { Play(Sauce.Get(), "ChocoSauceAnimation"); }
    void PlayVenillaAnimation() { Play(Sauce.Get(), "VenillaAnimation"); }
    // The fruit of that number, 1 to 5.
    void PlayfruitAnimation(int fruit);

protected:
    void Start() override {
        Instance = this;
        TreatAnimations::Start();
    }
    void OnDestroy() override {
        if (Instance.Get() == this) Instance = nullptr;
    }
};
