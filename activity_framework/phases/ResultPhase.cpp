/*
 * Starts the phase as usual, then records the active scene as finished in the player preferences.
 * The scene name itself is the key, so renaming a scene loses its earlier mark.
 */
#include "activity_framework/phases/ResultPhase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace Merrowin::Common {

void ResultPhase::StartPhase() {
    Phase::StartPhase();
    MarkSceneFinished();
}

void ResultPhase::MarkSceneFinished() {
    const auto* scenes = engine::SceneManager::Current();
    const std::string key = scenes ? scenes->ActiveSceneName() : std::string();
    if (key.empty()) {
        engine::Log::Error("ResultPhase: no active scene to mark as finished");
        return;
    }
    // A key that already exists keeps its value, so replaying the game writes nothing.
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, kFinishedValue);
}

}  // namespace Merrowin::Common
