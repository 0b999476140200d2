#pragma once

#include <string>

#include "engine/core/Component.h"

// Puts the particle system of its object on a sorting layer and order when it starts.
class ParticleSorter : public engine::Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

protected:
    void Start() override;
};
