#pragma once

#include <vector>

#include "activity_framework/phases/ResultPhase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The finished treat: the cheer, the result popup, and beside it a copy of the treat's display with what
// the child put on it, placed and scaled by treat.
class IcecreamGameOverPhase : public Merrowin::Common::ResultPhase {
public:
    // Set in the scene: where the copy goes, and one display per treat, each with at least five parts
    // named like the treat's drop spots (front to back).
    engine::Ref<engine::Transform> instantiateItemPos;
    std::vector<engine::Ref<engine::GameObject>> resultItems;

    void StartPhase() override;
    void EndPhase() override;
    void OnRestartClicked();
    void OnExitClicked();
    // The copy of the chosen treat, made when the popup is open.
    void ShowTreat();
    engine::GameObject* ShownTreat() const { return shown_.Get(); }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::GameObject> shown_;
};
