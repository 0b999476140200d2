#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "learning_games/egg_train/ColorsTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class ParticleSystem;
class Transform;
}  // namespace engine

class BoogieObject;
class CanvasDrag;
class EggTrainManager;

// An egg of one colour: the child drags it to the wagon of its colour, where it settles into the slot of
// the stage.
class EggObject : public engine::Component {
public:
    static constexpr const char* kEggSuffix = "Egg";
    static constexpr const char* kSettledSuffix = "EggInWagon";

    engine::Color currentColor;
    engine::Ref<engine::Image> image;
    engine::Ref<CanvasDrag> canvasDrag;
    engine::Ref<engine::Transform> eggPlacePos;
    engine::Ref<BoogieObject> targetBoogieObject;
    bool hasReachedDestination = false;
    engine::Ref<engine::GameObject> starBurstConfettiSystem;
    engine::Ref<EggTrainManager> eggTrainManager;
    std::shared_ptr<const engine::AudioClip> clip;
    engine::Ref<engine::GameObject> LeftEye;
    engine::Ref<engine::GameObject> RightEye;
    // The egg's scale once settled in its wagon; bigger eggs settle smaller, so three still fit a wagon.
    float settleScale = ColorsTable::kSettleScale;
    std::array<const char*, 3> anims{"l1", "l2", "l3"};

    void SetColor(engine::Color color);
    void SetAudio(std::shared_ptr<const engine::AudioClip> name);
    void SetTarget(BoogieObject* wagon, int stage);
    void SetParentManager(EggTrainManager* manager);
    void ResizeEggObject();
    // The eyes look one way: "l1" left, "l2" up, anything else right.
    void FireEyeTrigger(const char* trigger);

protected:
    void Start() override;

private:
    void OnTargetReached();
    void OnReleasedElsewhere();
    bool wired_ = false;
};
