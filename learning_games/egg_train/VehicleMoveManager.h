#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "learning_games/egg_train/TRAINPOS.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

// The train: rolls in with its sound and turning wheels, leaves the same way, or waits at its start.
class VehicleMoveManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> wheelTransforms;
    engine::Ref<engine::Transform> vehicleTransform;
    // Entry 0 the x off the screen, entry 1 the start x.
    std::vector<float> vehiclePositions;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> audioClip;
    engine::Ref<engine::GameObject> TrainSmokeEffect;

    void ToggleTrainMovement(TRAINPOS position, std::function<void()> onComplete = {});
    void ToggleWheelAnimation(bool start);
    void TrainSmokeEffectsStop();
    bool WheelsTurning() const;
};
