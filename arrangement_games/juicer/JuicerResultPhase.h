#pragma once

#include "activity_framework/phases/ResultPhase.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace com::Merrowin::juicer {

// The finished juice: the cheer, the result popup, and a larger copy of the decorated glass beside it.
class JuicerResultPhase : public ::Merrowin::Common::ResultPhase {
public:
    // Set in the scene.
    engine::Ref<engine::Canvas> commonCanvas;
    engine::Ref<engine::Transform> itemPos;
    // The copy while the phase runs.
    engine::Ref<engine::GameObject> placeholder;

    void StartPhase() override;
    void EndPhase() override;
};

}  // namespace com::Merrowin::juicer
