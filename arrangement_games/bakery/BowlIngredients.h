#pragma once

#include <vector>

#include "arrangement_games/bakery/BakeryStep.h"
#include "engine/core/Ref.h"

// The bowl waits for its ingredients: the child drops them in any order (one at a time while the tutorial
// runs) and the full bowl moves the recipe on. Each bowl step counts its own drops.
class BowlIngredients : public BakeryStep {
public:
    int ingredientCount = 0;

    void OnStateStart() override;
    void OnChangeState() override;

    // A bowl step that needs no ingredient could never be filled by a drop: each such step is logged and
    // needs one. Checked when the scene is built; the number of steps mended.
    static int CheckRecipe(const std::vector<engine::Ref<com::Merrowin::Core::State>>& recipe);
};
