/*
 * Polls the pointer each frame and turns it into hover feedback for one basket. While the pressed
 * pointer is inside this object's rectangle, Update calls WhileOver, which compares the manager's
 * copies with the basket and enlarges it. The first frame outside, or a release, calls Leave,
 * which tells the listeners through OnTargetReached. The manager's counter gates both steps.
 */
#include "learning_games/size_sorting/OnOverMouse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/size_sorting/SizeSortingManager.h"
#include "learning_games/size_sorting/SizeSortingTable.h"
#include "learning_games/size_sorting/sizeSortingCategoryObjects.h"
#include "ui/audio/AudioController.h"

float OnOverMouse::HoverDistance(const engine::Transform& basket) {
    const std::string& name = basket.GetGameObject()->Name();
    if (name == "Boogie_1") return SizeSortingTable::kHoverSmall;
    if (name == "Boogie_2") return SizeSortingTable::kHoverMedium;
    return SizeSortingTable::kHoverOther;
}

void OnOverMouse::Update() {
    // Over the area whatever lies above it: the held copy covers it while the finger brings it in.
    const engine::Input* input = engine::Input::Current();
    const auto* rect = engine::RectTransform::Of(GetGameObject());
    const auto* canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
    const bool over = input && rect && input->GetMouseButton(0) &&
                      rect->ContainsScreenPoint(input->MousePosition(), canvas ? canvas->EventCamera() : nullptr);
    if (over) {
        over_ = true;
        WhileOver();
    } else if (over_) {
        over_ = false;
        Leave();
    }
}

void OnOverMouse::OnDisable() { over_ = false; }

void OnOverMouse::WhileOver() {
    ::SizeSortingManager* manager = SizeSortingManager.Get();
    engine::Transform* basket = targetObj.Get();
    if (!manager || !basket || manager->counter <= 0) return;
    range = HoverDistance(*basket);
    for (int i = 0; i < static_cast<int>(manager->currentCatObjects.size()); ++i) {
        const sizeSortingCategoryObjects* copy = manager->currentCatObjects[i].Get();
        // Copies already settled in a basket stay in currentCatObjects, so they are passed over
        // here and cannot make it swell.
        if (!copy || manager->HasReachedDestination(i)) continue;
        const engine::Vector3 a = copy->GetTransform()->Position();
        const engine::Vector3 b = basket->Position();
        const float dx = a.x - b.x, dy = a.y - b.y;
        // Compares squares, which spares a root: with range 2, offsets of 1 and 1 give 2 against
        // 4, so the copy is near.
        if (dx * dx + dy * dy > range * range || manager->IsReachedBasket) continue;
        // Set from original, not added to the current scale, so repeating it each frame does not
        // make the basket grow on: 1 + 0.2 stays 1.2.
        basket->SetLocalScale({original.x + offset, original.y + offset, original.z + offset});
        if (!isPoped) {
            isPoped = true;
            if (manager->_audioController) manager->_audioController->TriggerAudio("OnClick");
        }
        break;
    }
    if (manager->IsReachedBasket) Leave();
}

void OnOverMouse::Leave() {
    const ::SizeSortingManager* manager = SizeSortingManager.Get();
    if (!manager || manager->counter < 2) return;
    isPoped = false;
    OnTargetReached.Invoke();
}
