#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Wait.h"

namespace engine {
class GameObject;
}

// Blinks an object: after a start delay it flips between shown and hidden every repeatRate seconds.
// Disabling the component stops the blinking for good.
class ItemAnim : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> itemImage;
    int repeatRate = 1;
    float startDelay = 0.0f;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Blink();

    engine::Coroutine blinking_;
    // Made when the component is created, from the values it had then.
    engine::Wait startWait_ = engine::Wait::NextFrame();
    engine::Wait repeatWait_ = engine::Wait::NextFrame();
};
