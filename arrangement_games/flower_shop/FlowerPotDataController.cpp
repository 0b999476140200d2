#include "arrangement_games/flower_shop/FlowerPotDataController.h"

#include "engine/core/Wait.h"
#include "engine/ui/Image.h"

void FlowerPotDataController::StartCheckingData() { ConditionCheck = OptionalItems && !DefaulActiveItemBool; }

void FlowerPotDataController::Blink() {
    StopAllCoroutines();
    StartCoroutine(BlinkRoutine());
}

engine::Routine FlowerPotDataController::BlinkRoutine() {
    auto* highlight = GetComponent<engine::Image>();
    if (!highlight) co_return;
    for (int n = 0; n < kBlinks; ++n) {
        highlight->SetEnabled(false);
        co_await engine::Wait::Seconds(kBlinkSeconds);
        highlight->SetEnabled(true);
        co_await engine::Wait::Seconds(kBlinkSeconds);
    }
}
