#pragma once

#include <vector>

#include "activity_framework/phases/Phase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace com::Merrowin::Core::Example {
class CreationStateController;
}

namespace com::Merrowin::juicer {

class JBlender;

// The making of the chosen juice: its ingredients dragged into the blender, the blending, then the jar and
// the glass with a clap and confetti, and the "decorate" popup that leads on.
class JuicerCreationPhase : public Core::Phase {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> confettiEffect;
    engine::Ref<Core::Example::CreationStateController> creationStateController;
    // The juice stations by juice id; each holds its ingredients and the children "Jar" and "ResultGlass".
    std::vector<engine::Ref<engine::GameObject>> juicerPlaceholder;
    engine::Ref<JBlender> Blender;
    engine::Ref<engine::GameObject> ShakeObject;
    // The fruit mix rising in the blender's jar with each ingredient, in the juice's colour.
    engine::Ref<engine::Image> mix;
    int ItemCount = 0;
    int TotalItem = 0;

    void StartPhase() override;
    void EndPhase() override { Phase::EndPhase(); }
    void PopulateIngredients(int juice);
    void OnItemPlaced(engine::Transform* ingredient);
    void ShowJuiceResult();
    void DisablePointer();
    void ShowResultpopup();
    void DisableConfettiEffect();

protected:
    void Start() override;

private:
    engine::GameObject* Station() const;
    engine::Routine Finish();
    // Set once the lid routine ran for this juice: later drops must not start it again.
    bool lidStarted_ = false;
};

}  // namespace com::Merrowin::juicer
