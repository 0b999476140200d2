#pragma once

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "engine/core/Ref.h"

// The baby phone's tutorial, the scene's tutorial controller. So far what the framework's tutorial check
// calls: start the hints of the open section, shown by the hand while the tutorial is on.
class BabyPhoneTutorialController : public MenuTutorialController {
public:
    static inline engine::Ref<BabyPhoneTutorialController> NewInstance;

    void CheckForAllTutorials() {
        if (isTutorialOn) TogglePointer(true);
    }

protected:
    void AwakeChild() override { NewInstance = this; }
    void OnDestroyChild() override { NewInstance = nullptr; }
};
