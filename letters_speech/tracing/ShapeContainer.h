#pragma once

#include <string>

#include "engine/core/Ref.h"

class ShapesManager;

// A section's key and its manager in the game scene.
struct ShapeContainer {
    std::string type;
    engine::Ref<ShapesManager> shapeManager;
};
