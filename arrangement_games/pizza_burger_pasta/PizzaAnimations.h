#pragma once

#include <string_view>
#include <vector>

#include "arrangement_games/pizza_burger_pasta/PBPDishAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

// The pizza's clips: the sauces on the sauce layer, the vegetables on the vegetable layer.
class PizzaAnimations : public PBPDishAnimations {
public:
    static inline engine::Ref<PizzaAnimations> Instance;

    // Set in the scene.
    engine::Ref<engine::Animator> Sauce;
    engine::Ref<engine::Animator> Vegetable;

    void DisableAllAnimation() { DisableAnimators(); }

protected:
    void Start() override {
        Instance = this;
        DisableAllAnimation();
    }
    engine::Animator* AnimatorFor(std::string_view clip) const override;
    std::vector<engine::Animator*> Switched() const override { return {Sauce.Get(), Vegetable.Get()}; }
};
