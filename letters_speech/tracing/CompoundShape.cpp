/*
 * Finds the place in a compound figure by scanning its parts in order; empty entries are skipped,
 * so they never hold up completion.
 */
#include "letters_speech/tracing/CompoundShape.h"

#include "letters_speech/tracing/Shape.h"

int CompoundShape::GetCurrentShapeIndex() const {
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i] && !shapes[i]->completed) return static_cast<int>(i);
    return -1;
}

int CompoundShape::GetShapeIndexByInstanceID(int instanceId) const {
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i] && shapes[i]->GetInstanceID() == instanceId) return static_cast<int>(i);
    // No part has this id; callers must test for -1 before indexing.
    return -1;
}

bool CompoundShape::IsCompleted() const {
    for (const auto& shape : shapes)
        if (shape && !shape->completed) return false;
    return true;
}
