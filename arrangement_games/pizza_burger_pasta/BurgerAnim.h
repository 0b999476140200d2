#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The burger's assembly: the top bun's flight onto the stack, the smoke once it lands, and the layers'
// gentle bobbing. Positions are world units; the bobbing counts in dish units (100 canvas units), so the
// result's copy bobs like the dish.
class BurgerAnim : public engine::Component {
public:
    static constexpr float kDishUnit = 100.0f;
    static constexpr float kTopBunLift = 0.3f, kCheeseLift = 0.25f, kPattyLift = 0.2f, kVegetableLift = 0.1f;
    static constexpr double kBobSeconds = 1.0;
    static constexpr double kDoneAfterLandingSeconds = 1.5;
    static constexpr int kPathResolution = 10;
    static constexpr const char* kNoPath = "Please define at least two waypoints for the path.";

    // Set in the scene.
    engine::Ref<engine::Transform> topBun;
    // The bun's picture inside `topBun`, which bobs; unset, the bun itself bobs.
    engine::Ref<engine::Transform> topBunPicture;
    engine::Ref<engine::Transform> cheese;
    engine::Ref<engine::Transform> patty;
    engine::Ref<engine::Transform> vegetable;
    engine::Ref<engine::Transform> TopBunOldFinalPos;
    engine::Ref<engine::GameObject> BurgerBase;
    engine::Ref<engine::GameObject> BurgerBaseOldPos;
    engine::Ref<engine::GameObject> SmokeParticle;
    engine::Ref<engine::GameObject> SmokeAnimation;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    double duration = 5.0;

    void StartAnim() { StartCoroutine(GivingDelay()); }
    engine::Routine GivingDelay();
    void moveAnimation();
    void EnableDoneButton();
};
