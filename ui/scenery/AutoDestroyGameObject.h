#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// Each time it is enabled: after triggerTimer seconds its object is hidden (shouldDisable) or destroyed.
class AutoDestroyGameObject : public engine::Component {
public:
    float triggerTimer = 0.5f;
    bool shouldDisable = false;

protected:
    void OnEnable() override;
    // What a timed destroy removes.
    virtual engine::GameObject* ObjectToDestroy() const;

private:
    engine::Routine DisableLater();
};
