#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Raises a scene-wired event at each point of its object's life: first start, enable, disable, destroy.
class BaseEventTrigger : public engine::Component {
public:
    engine::Event<> eStart;
    engine::Event<> eEnable;
    engine::Event<> eDisable;
    engine::Event<> eDestroy;

protected:
    void Start() override { eStart.Invoke(); }
    void OnEnable() override { eEnable.Invoke(); }
    void OnDisable() override { eDisable.Invoke(); }
    void OnDestroy() override { eDestroy.Invoke(); }
};
