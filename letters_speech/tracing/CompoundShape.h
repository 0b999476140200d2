#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Shape;

// A figure traced as several shapes one after another.
class CompoundShape : public engine::Component {
public:
    std::vector<engine::Ref<Shape>> shapes;

    // The first shape not completed; -1 when all are.
    int GetCurrentShapeIndex() const;
    int GetShapeIndexByInstanceID(int instanceId) const;
    // True when every shape is completed (also with none).
    bool IsCompleted() const;
};
