#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Widens the grid layout's cells beside it to two columns across its rectangle, less
// `adjustedCellSize` pixels each, once, when it first starts.
class CustonGridCellSize : public engine::Component {
public:
    float width = 0.0f;
    std::int32_t adjustedCellSize = 70;

protected:
    void Start() override;
};
