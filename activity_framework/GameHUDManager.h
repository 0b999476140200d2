#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::Core {

// The overlay of a game scene: its back and tutorial buttons. SP is the one that woke last.
class GameHUDManager : public engine::Component {
public:
    static inline engine::Ref<GameHUDManager> SP;

    // Set in the scene.
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> tutorialButton;

    void DisablebackButton();

protected:
    void Awake() override;
};

}  // namespace com::Merrowin::Core
