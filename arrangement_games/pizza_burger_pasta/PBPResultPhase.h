#pragma once

#include "activity_framework/phases/ResultPhase.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

// The served dish: the cheer, the result popup and a copy of the dish beside it, the pasta steaming and
// the burger bobbing.
class PBPResultPhase : public Merrowin::Common::ResultPhase {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> itemPos;
    engine::Ref<engine::Canvas> commonCanvas;
    // The display copied and the copy shown.
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::GameObject> placeholder;

    void StartPhase() override;
    void EndPhase() override;
};
