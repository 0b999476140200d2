/*
 * Shows the spray, plays its particles and puts a copy of the flower under its transform, then
 * ends itself by a timed call. Animate schedules StopAnimation, which clears the particles,
 * destroys the copy and hides the object.
 */
#include "arrangement_games/flower_shop/WaterSprayAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

void WaterSprayAnimator::Animate(const engine::GameObject* flower) {
    GetGameObject()->SetActive(true);
    // A watering that starts while the last still sprays replaces it.
    CancelInvoke("StopAnimation");
    if (engine::GameObject* old = _flowerObj.Get()) engine::Object::Destroy(old);
    // Without a flower or a transform to hold it the reference becomes null, so StopAnimation has
    // no copy to destroy.
    _flowerObj = flower && _flowerTransform ? engine::Instantiate(flower, _flowerTransform.Get(), false) : nullptr;
    if (engine::ParticleSystem* spray = _particleSystem.Get()) spray->Play();
    Invoke("StopAnimation", _animDuration, [this] { StopAnimation(); });
}

// Also works when called before the timer, since each reference is checked before use.
void WaterSprayAnimator::StopAnimation() {
    if (engine::ParticleSystem* spray = _particleSystem.Get())
        spray->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    if (engine::GameObject* copy = _flowerObj.Get()) engine::Object::Destroy(copy);
    _flowerObj = nullptr;
    GetGameObject()->SetActive(false);
}
