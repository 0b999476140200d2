#include "arrangement_games/juicer/JuicerTutorialManager.h"

#include "activity_framework/SceneHooks.h"

void JuicerTutorialManager::RegisterSceneHooks() {
    com::Merrowin::Core::SceneHooks::For(kSceneName).tutorialRequested = [] {
        if (JuicerTutorialManager* juicer = instance.Get()) juicer->StartTutorialForJuice();
    };
}
