/*
 * Keeps one table of hooks by scene name, shared by the games that fill it and the framework that
 * reads it. Looking up never adds an entry; only For does.
 */
#include "activity_framework/SceneHooks.h"

#include "engine/scene/SceneManager.h"

namespace com::Merrowin::Core {

std::map<std::string, SceneHooks::Hooks, std::less<>>& SceneHooks::Table() {
    static std::map<std::string, Hooks, std::less<>> table;
    return table;
}

// The reference stays good while other scenes are added, since a map does not move its entries,
// but Clear ends it.
SceneHooks::Hooks& SceneHooks::For(const std::string& scene) { return Table()[scene]; }

const SceneHooks::Hooks* SceneHooks::Find(std::string_view scene) {
    const auto& table = Table();
    const auto found = table.find(scene);
    return found == table.end() ? nullptr : &found->second;
}

const SceneHooks::Hooks* SceneHooks::Active() {
    const auto* scenes = engine::SceneManager::Current();
    return scenes ? Find(scenes->ActiveSceneName()) : nullptr;
}

void SceneHooks::Clear() { Table().clear(); }

}  // namespace com::Merrowin::Core
