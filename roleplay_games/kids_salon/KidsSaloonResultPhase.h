#pragma once

#include <vector>

#include "activity_framework/phases/ResultPhase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The salon's result: the camera back at once, a cheer, and the result popup with the styled kid beside it.
class KidsSaloonResultPhase : public Merrowin::Common::ResultPhase {
public:
    // Set in the scene: where the kid shows beside the popup, and the kids' roots.
    engine::Ref<engine::Transform> resultImage;
    std::vector<engine::Ref<engine::GameObject>> resultItems;
    float resultScale = 0.6f;

    void StartPhase() override;
    void ShowResult();

protected:
    void OnEnable() override;
};
