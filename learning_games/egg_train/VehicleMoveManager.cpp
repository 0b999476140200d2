/*
 * Moves the train between three places along its local x and keeps wheels, sound and smoke in
 * step. A round places it at the start with DEFAULT, rolls it to x 0 with INSCREEN and sends it
 * away with OUTOFSCREEN. The wheels spin through endless tweens that are stopped when a rolling
 * move completes.
 */
#include "learning_games/egg_train/VehicleMoveManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EulerTween.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "learning_games/egg_train/ColorsTable.h"

void VehicleMoveManager::ToggleTrainMovement(TRAINPOS position, std::function<void()> onComplete) {
    engine::Transform* train = vehicleTransform.Get();
    // With no train the callback still runs, at once, so a caller waiting for the arrival carries
    // on.
    if (!train) {
        if (onComplete) onComplete();
        return;
    }
    engine::Ref<VehicleMoveManager> self(this);
    auto done = [self, position, onComplete = std::move(onComplete)] {
        if (self && position != TRAINPOS::DEFAULT) self->ToggleWheelAnimation(false);
        if (self && position == TRAINPOS::DEFAULT && self->TrainSmokeEffect) self->TrainSmokeEffect->SetActive(true);
        if (onComplete) onComplete();
    };
    // An earlier move still running would fight the new one over the same x.
    engine::TweenManager::Current().KillTarget(train);
    float x = 0;
    double seconds = ColorsTable::kTrainSeconds;
    switch (position) {
        case TRAINPOS::OUTOFSCREEN:
            // Entry 0 is the exit and entry 1 the start. Without them the train goes from 1900
            // through 0 to -1900, entering and leaving in the same direction.
            x = vehiclePositions.empty() ? ColorsTable::kOffScreenX : vehiclePositions[0];
            ToggleWheelAnimation(true);
            break;
        case TRAINPOS::INSCREEN:
            if (audioSource && audioClip) audioSource->PlayOneShot(audioClip);
            ToggleWheelAnimation(true);
            break;
        case TRAINPOS::DEFAULT:
            x = vehiclePositions.size() < 2 ? ColorsTable::kStartX : vehiclePositions[1];
            seconds = 0;
            break;
    }
    // DEFAULT jumps instead of rolling, and its callback runs before this method returns.
    if (seconds <= 0) {
        engine::Vector3 at = train->LocalPosition();
        at.x = x;
        train->SetLocalPosition(at);
        done();
        return;
    }
    engine::TransformTweens::LocalMoveX(train, x, seconds).SetTarget(train).OnComplete(std::move(done));
}

void VehicleMoveManager::ToggleWheelAnimation(bool start) {
    for (const auto& wheel : wheelTransforms) {
        if (!wheel) continue;
        // Killed on start as well, so repeated starts don't stack spins. Each relative loop adds
        // -360 degrees in 1 s, which makes three turns during a 3 s ride.
        engine::TweenManager::Current().KillTarget(wheel.Get());
        if (!start) continue;
        engine::TransformTweens::LocalRotate(wheel.Get(), {0, 0, ColorsTable::kWheelTurn}, 1.0,
                                             engine::RotationMode::AsGiven)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetTarget(wheel.Get());
    }
}

// Asks the tween manager instead of keeping a flag; one turning wheel is enough.
bool VehicleMoveManager::WheelsTurning() const {
    for (const auto& wheel : wheelTransforms) {
        if (wheel && engine::TweenManager::Current().IsTweeningTarget(wheel.Get())) return true;
    }
    return false;
}

void VehicleMoveManager::TrainSmokeEffectsStop() {
    if (TrainSmokeEffect) TrainSmokeEffect->SetActive(false);
}
