#pragma once

#include <vector>

#include "activity_framework/phases/ResultPhase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace com::Merrowin::Core::Example {

// The finished bake: the result popup opens, and a copy of the decorated bake stands beside it.
class GameOverPhase : public ::Merrowin::Common::ResultPhase {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> handPointer;
    engine::Ref<engine::Transform> resultImage;
    // One per bake: what the copy is made of.
    std::vector<engine::Ref<engine::GameObject>> resultItems;

    void StartPhase() override;
    void EndPhase() override { ResultPhase::EndPhase(); }
    void OnRestartClicked();
    // A child's screen never quits the app: the exit goes to the main menu.
    void OnExitClicked();
    // The copy shown, or none.
    engine::GameObject* ShownCopy() const { return copy_.Get(); }

private:
    void ShowBake();
    engine::Ref<engine::GameObject> copy_;
};

}  // namespace com::Merrowin::Core::Example
