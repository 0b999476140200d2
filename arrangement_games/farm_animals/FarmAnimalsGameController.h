#pragma once

#include "activity_framework/phases/BaseGameController.h"
#include "engine/core/Ref.h"

// The farm builder's controller ("FarmAnimals"). So far what the framework reads of it.
class FarmAnimalsGameController : public com::Merrowin::Core::BaseGameController {
public:
    // Set when it wakes, cleared when it ends.
    static inline engine::Ref<FarmAnimalsGameController> instance;
    static constexpr const char* kSceneName = "FarmAnimals";
    static constexpr const char* kSelectionPhaseName = "Selection Phase";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    // An item has been dragged in this game.
    bool FirstItemDragged = false;

protected:
    void AwakeChild() override;
    void OnDestroyChild() override;
};
