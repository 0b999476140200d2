/*
 * Starts each bowl step with a fresh drop count and its own target on the shared game controller,
 * and hides the bowl when the step is left.
 */
#include "arrangement_games/bakery/BowlIngredients.h"

#include <string>

#include "arrangement_games/bakery/BakeryGameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void BowlIngredients::OnStateStart() {
    State::OnStateStart();
    stateName = Name();
    if (auto* baker = BakeryGameController::instance.Get()) {
        // Counted on its own: a running total over several bowl steps would never equal a later step's need.
        baker->bowlIngredientsCounts = 0;
        baker->totalBowlIngredientsCounts = ingredientCount;
    }
}

void BowlIngredients::OnChangeState() { GetGameObject()->SetActive(false); }

int BowlIngredients::CheckRecipe(const std::vector<engine::Ref<com::Merrowin::Core::State>>& recipe) {
    int mended = 0;
    for (const auto& step : recipe) {
        auto* bowl = dynamic_cast<BowlIngredients*>(step.Get());
        // A failed cast covers empty entries and other kinds of step, which are passed over
        // uncounted.
        if (!bowl || bowl->ingredientCount > 0) continue;
        // Logged before the overwrite, so the message shows the faulty number: a count of 0 or -2
        // is reported as such and then becomes 1.
        engine::Log::Error("BowlIngredients: the bowl step \"" + bowl->Name() + "\" needs " +
                           std::to_string(bowl->ingredientCount) + " ingredients; it needs one instead");
        bowl->ingredientCount = 1;
        ++mended;
    }
    return mended;
}
