#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A moving guide pointer: shown (optionally gliding towards its target again and again) and hidden on
// request.
class Helper2D : public engine::Component {
public:
    static constexpr double kMoveSeconds = 1.0;

    // Set in the scene.
    engine::Ref<engine::Transform> helperTransform;  // the pointer graphic
    engine::Ref<engine::Transform> targetTransform;  // where it points

    void ShowHelper(const std::string& helperId, bool move);
    void HideHelper();
};
