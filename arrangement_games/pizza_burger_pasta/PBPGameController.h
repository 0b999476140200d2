#pragma once

#include <vector>

#include "activity_framework/phases/BaseGameController.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The pizza-burger-pasta controller ("PBPMain"). So far what the guided menu calls once the dish is
// decorated: the smoke and the food animation of the chosen dish, which offers Done by itself.
class PBPGameController : public com::Merrowin::Core::BaseGameController {
public:
    static constexpr double kDoneAfterFoodSeconds = 1.5;

    static inline engine::Ref<PBPGameController> instance;
    static constexpr const char* kSceneName = "PBPMain";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // Set in the scene: one per dish, by the chosen variant.
    std::vector<engine::Ref<engine::GameObject>> smokes;
    std::vector<engine::Ref<engine::GameObject>> foods;

    void PlaySmokeAnimation();
    engine::Routine PlayFoodsAnimation();

protected:
    void AwakeChild() override {
        BaseGameController::AwakeChild();
        instance = this;
    }
    void OnDestroyChild() override { instance = nullptr; }

private:
    engine::GameObject* Chosen(const std::vector<engine::Ref<engine::GameObject>>& list, const char* listName) const;
};
