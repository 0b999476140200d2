#pragma once

#include <string_view>
#include <vector>

#include "arrangement_games/pizza_burger_pasta/PBPDishAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

// The pasta's clips: sauces, vegetables (pepper and olives with them), cheeses and the toppings, each on
// its layer.
class PastaAnimations : public PBPDishAnimations {
public:
    static inline engine::Ref<PastaAnimations> Instance;

    // Set in the scene.
    engine::Ref<engine::Animator> Sauce;
    engine::Ref<engine::Animator> Vegetables;
    engine::Ref<engine::Animator> Toppings;
    engine::Ref<engine::Animator> Cheese;

    void DisableAllAnimations() { DisableAnimators(); }

protected:
    void Start() override {
        Instance = this;
        DisableAllAnimations();
    }
    engine::Animator* AnimatorFor(std::string_view clip) const override;
    std::vector<engine::Animator*> Switched() const override {
        return {Sauce.Get(), Vegetables.Get(), Toppings.Get(), Cheese.Get()};
    }
};
