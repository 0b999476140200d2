/*
 * Drives the burger's tweens: the endless bobbing of the layers and the single flight of the top
 * bun along the waypoints. When the flight completes, the bun is set on its final spot, the
 * landing clip plays and the smoke goes on; the Done button follows 1.5 seconds later.
 */
#include "arrangement_games/pizza_burger_pasta/BurgerAnim.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "arrangement_games/pizza_burger_pasta/BurgerAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"

namespace {

// A layer at local height 60 with a lift of 0.25 gets the target 60 + 0.25 * 100 = 85 and swings
// between the two without end.
void Bob(engine::Transform* layer, float lift) {
    if (!layer) return;
    engine::TransformTweens::LocalMoveY(layer, layer->LocalPosition().y + lift * BurgerAnim::kDishUnit,
                                        BurgerAnim::kBobSeconds)
        .SetEase(engine::Ease::InOutCirc)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

engine::Routine BurgerAnim::GivingDelay() {
    co_await engine::Wait::NextFrame();
    Bob(topBunPicture ? topBunPicture.Get() : topBun.Get(), kTopBunLift);
    Bob(cheese.Get(), kCheeseLift);
    Bob(patty.Get(), kPattyLift);
    Bob(vegetable.Get(), kVegetableLift);
}

void BurgerAnim::moveAnimation() {
    std::vector<engine::Vector3> path;
    for (const auto& point : waypoints) {
        if (point) path.push_back(point->Position());
    }
    // Unset waypoints were left out above, so the count is of usable points: four entries with
    // three unset leave one, and the flight is refused.
    engine::Transform* bun = topBun.Get();
    if (path.size() < 2 || !bun) {
        engine::Log::Warning(kNoPath);
        return;
    }
    engine::TransformTweens::Path(bun, std::move(path), duration, engine::PathKind::Linear, kPathResolution)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<BurgerAnim>(this)] {
            // The callback holds a Ref instead of a bare pointer because the burger may be gone
            // when the flight ends.
            BurgerAnim* burger = self.Get();
            if (!burger) return;
            if (engine::Transform* bun = burger->topBun.Get(); bun && burger->TopBunOldFinalPos)
                bun->SetPosition(burger->TopBunOldFinalPos->Position());
            if (engine::GameObject* top = engine::GameObject::Find("Top Bun")) {
                if (auto* clips = top->GetComponent<BurgerAnimations>()) clips->PlayAnimation("TopBunAnimation");
            }
            if (engine::GameObject* smoke = burger->SmokeAnimation.Get()) smoke->SetActive(true);
            burger->Invoke("EnableDoneButton", kDoneAfterLandingSeconds, [burger] { burger->EnableDoneButton(); });
        });
}

void BurgerAnim::EnableDoneButton() {
    if (auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get()) hud->SetActiveDoneButton(true);
}
