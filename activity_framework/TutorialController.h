#pragma once

#include "engine/core/Ref.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"

namespace engine {
class GameObject;
}

// The hand-pointer tutorial of a game scene; its instance may be absent. A scene counts its tutorial as
// seen once a preference named after the scene exists.
class TutorialController : public FabloBehaviourSingleton<TutorialController> {
public:
    static constexpr double kPointerShowDelay = 0.5;

    bool isTutorialOn = false;
    // Set in the scene: the hand pointer.
    engine::Ref<engine::GameObject> pointer;

    void EnableTutorial();
    void TogglePointer(bool show);
    virtual void CheckTutorial();

protected:
    // The scene's own tutorial; games override it. Here it shows the pointer.
    virtual void StartSceneTutorial();

private:
    void SetPointerActive(bool active);
};
