#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The hint over the ingredients still on the shelf. In the bakery the pulse never starts: a press stops
// nothing and a release only filters the list again. It also names the bake's oven.
class IngredientsAnimation : public engine::Component {
public:
    static constexpr const char* kBakeryScene = "BakeryMain";
    static constexpr double kFirstFilterSeconds = 1.0;
    static constexpr double kPulseDelaySeconds = 2.0;

    static inline engine::Ref<IngredientsAnimation> Instance;

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> Ingredients;
    engine::Ref<engine::GameObject> Microwave;
    // The ingredients still shown, and the same in a random order.
    std::vector<engine::Ref<engine::GameObject>> Filter;
    std::vector<engine::Ref<engine::GameObject>> RandomizedObjects;
    bool LoopingAnim = false;
    // How often the list was filtered.
    int step = 0;

    void StopAnimation();
    void NextAnimation();
    void FilterIngredients();

protected:
    void Start() override;
};
