/*
 * Judges whether a pot is unfinished and blinks its image if asked. The flags hold the result of
 * the last StartCheckingData, not of the last drop, so the Done gate calls that first and then
 * starts the blink on pots with ConditionCheck set.
 */
#include "arrangement_games/flower_shop/FlowerPotDataController.h"

#include "activity_framework/placeholders/PlaceHolder.h"
#include "arrangement_games/flower_shop/FlowerShopTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"

bool FlowerPotDataController::Placed(const engine::GameObject* target) {
    const auto* placeHolder = target ? target->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>() : nullptr;
    return placeHolder && placeHolder->itemPlaced;
}

void FlowerPotDataController::StartCheckingData() {
    const bool vase = Placed(MyPotObj.Get());
    const bool flower = Placed(MyFlowerObj.Get());
    DefaulActiveItemBool = vase && flower;
    if (const engine::GameObject* decorations = OptionalItemsObj.Get()) {
        for (const engine::Transform* child : decorations->GetTransform()->Children()) {
            if (child->GetGameObject()->ActiveSelf()) OptionalItems = true;
        }
    }
    // A vase alone gives true, and so does a decoration alone; vase and flower together give false
    // whatever the decorations, and an untouched pot gives false as well.
    ConditionCheck = !DefaulActiveItemBool && (OptionalItems || vase || flower);
}

void FlowerPotDataController::SetupBlinkAnimation() {
    // One blink at a time: a second refused Done restarts it instead of stacking another.
    StopAllCoroutines();
    StartCoroutine(UpdateBlinkAnimation());
}

engine::Routine FlowerPotDataController::UpdateBlinkAnimation() {
    auto* highlight = GetComponent<engine::Image>();
    if (!highlight) co_return;
    blinking_ = true;
    const bool vase = Placed(MyPotObj.Get());
    if (vase) highlight->SetEnabled(true);
    for (const bool red : FlowerShopTable::kBlinkRed) {
        highlight->SetColor(red ? kRed : kWhite);
        co_await engine::Wait::Seconds(FlowerShopTable::kProfile.blinkStepSeconds);
    }
    highlight->SetColor(kWhite);
    // Asked again instead of reusing the earlier answer, because a vase may land during the waits;
    // its pot's highlight must then go off too.
    if (Placed(MyPotObj.Get())) highlight->SetEnabled(false);
    blinking_ = false;
}
