#pragma once

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "engine/core/Ref.h"

// The juicer's tutorial. So far what the framework's tutorial check calls: show the hand while the
// tutorial is on.
class JuicerTutorialManager : public MenuTutorialController {
public:
    static inline engine::Ref<JuicerTutorialManager> instance;
    static constexpr const char* kSceneName = "JuicerMain";

    // Fills the framework's calls of this game's scene.
    static void RegisterSceneHooks();

    void StartTutorialForJuice() {
        if (isTutorialOn) TogglePointer(true);
    }

protected:
    void AwakeChild() override { instance = this; }
    void OnDestroyChild() override { instance = nullptr; }
};
