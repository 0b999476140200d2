#pragma once

#include "engine/core/Component.h"

// Makes room for the banner in the scenes whose layout needs it, once, when it starts.
class MoveGameObjectsForAds : public engine::Component {
public:
    void Move();

protected:
    void Start() override { Move(); }
};
