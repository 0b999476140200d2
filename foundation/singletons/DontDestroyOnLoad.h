#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Marks its own object to survive scene loads when it is created.
class DontDestroyOnLoad : public engine::Component {
protected:
    void Awake() override { engine::Object::DontDestroyOnLoad(GetGameObject()); }
};
