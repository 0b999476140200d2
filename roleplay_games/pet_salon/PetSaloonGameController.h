#pragma once

#include "activity_framework/BaseGameController.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The pet salon's controller ("PetSaloonMain"). So far what the overlay's Done press reads: the star effect
// shown once the salon's menu is complete.
class PetSaloonGameController : public com::Merrowin::Core::BaseGameController {
public:
    static inline engine::Ref<PetSaloonGameController> instance;

    // Set in the scene.
    engine::Ref<engine::GameObject> FinalAreaStarEffect;

protected:
    void AwakeChild() override {
        BaseGameController::AwakeChild();
        instance = this;
    }
    void OnDestroyChild() override { instance = nullptr; }
};
