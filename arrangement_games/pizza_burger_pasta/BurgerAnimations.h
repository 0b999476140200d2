#pragma once

#include <string_view>
#include <vector>

#include "arrangement_games/pizza_burger_pasta/PBPDishAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

// The burger's clips: vegetables, patties, cheeses and the top bun, each on its layer. The top bun's
// animator is left alone by the disable-all.
class BurgerAnimations : public PBPDishAnimations {
public:
    static inline engine::Ref<BurgerAnimations> Instance;

    // Set in the scene.
    engine::Ref<engine::Animator> Vegetables;
    engine::Ref<engine::Animator> Cheese;
    engine::Ref<engine::Animator> Patty;
    engine::Ref<engine::Animator> TopBun;

    void DisableAllAnimation() { DisableAnimators(); }

protected:
    void Start() override {
        // The top bun's own component, which plays only the landing, never takes over from the layers'.
        if (!Instance || Vegetables) Instance = this;
        DisableAllAnimation();
    }
    engine::Animator* AnimatorFor(std::string_view clip) const override;
    std::vector<engine::Animator*> Switched() const override { return {Vegetables.Get(), Cheese.Get(), Patty.Get()}; }
};
