/*
 * Runs one watering each time the target is activated. OnEnable checks the pot, copies its
 * pictures into the close-up's slots, shows the overlay and starts the spray. A delayed coroutine
 * then empties and hides what was shown and switches the target off, so that the next activation
 * runs OnEnable again.
 */
#include "arrangement_games/flower_shop/WaterPlaceholder.h"

#include "arrangement_games/flower_shop/FlowerPotDataController.h"
#include "arrangement_games/flower_shop/FlowerShopTable.h"
#include "arrangement_games/flower_shop/WaterSprayAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"

namespace {

engine::GameObject* ObjectOf(const engine::Ref<engine::Image>& image) {
    return image ? image->GetGameObject() : nullptr;
}

// A null source clears the slot's sprite but still activates the slot.
void Show(engine::Image* slot, const engine::Image* from) {
    if (!slot) return;
    slot->SetSprite(from ? from->GetSprite() : nullptr);
    slot->GetGameObject()->SetActive(true);
}

}  // namespace

void WaterPlaceholder::OnEnable() {
    // Only the pot and its flower are required; decorations and cards are optional.
    const bool finished =
        FlowerPotDataController::Placed(ObjectOf(_thisPot)) && FlowerPotDataController::Placed(ObjectOf(_thisFlower));
    if (!finished) {
        GetGameObject()->SetActive(false);
        return;
    }
    // The close-up has a single decoration slot, so with several active decorations the last in
    // the list is the one shown.
    for (const auto& deco : _thisDeco) {
        if (deco && deco->ActiveInHierarchy()) Show(_Decco.Get(), deco->GetComponent<engine::Image>());
    }
    for (const auto& card : _thisMessage) {
        if (!card || !card->ActiveInHierarchy()) continue;
        // The card's turn picks its slot: 350 degrees is past the limit of 300 and gives slot 1,
        // while 10 degrees gives slot 0. Two cards on the same side would share a slot, and the
        // later one would show.
        const auto slot =
            static_cast<std::size_t>(FlowerShopTable::CardSlot(card->GetTransform()->LocalEulerAngles().z));
        if (slot < _MesageCard.size()) Show(_MesageCard[slot].Get(), card->GetComponent<engine::Image>());
    }
    Show(_pot.Get(), _thisPot.Get());
    Show(_flower.Get(), _thisFlower.Get());
    if (engine::GameObject* overlay = _waterSprayOverlay.Get()) overlay->SetActive(true);
    // No flower is passed, because the close-up's own flower image already shows it.
    if (WaterSprayAnimator* water = spray.Get()) water->Animate(nullptr);
    CloseOverlay(FlowerShopTable::kProfile.wateringSeconds);
}

void WaterPlaceholder::CloseOverlay(double delay) { StartCoroutine(DelayAction(delay)); }

engine::Routine WaterPlaceholder::DelayAction(double delay) {
    co_await engine::Wait::Seconds(delay);
    if (engine::GameObject* overlay = _waterSprayOverlay.Get()) overlay->SetActive(false);
    if (engine::Image* deco = _Decco.Get()) {
        deco->SetSprite(nullptr);
        deco->GetGameObject()->SetActive(false);
    }
    // Slots are filled only for active cards, so one left on would show this pot's card in the
    // next watering.
    for (const auto& slot : _MesageCard) {
        if (slot) slot->GetGameObject()->SetActive(false);
    }
    GetGameObject()->SetActive(false);
}
