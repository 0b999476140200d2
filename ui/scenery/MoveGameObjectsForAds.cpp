/*
 * Keeps one shared map from scene name to callback and runs the active scene's callback, if it has
 * one.
 */
#include "ui/scenery/MoveGameObjectsForAds.h"

#include <utility>

#include "engine/scene/SceneManager.h"

std::map<std::string, std::function<void()>, std::less<>>& MoveGameObjectsForAds::Moves() {
    // Being local to the function, the map exists before its first use, even during static
    // initialisation.
    static std::map<std::string, std::function<void()>, std::less<>> moves;
    return moves;
}

void MoveGameObjectsForAds::RegisterMove(const std::string& scene, std::function<void()> move) {
    // A second registration for a scene replaces the first.
    Moves()[scene] = std::move(move);
}

void MoveGameObjectsForAds::ClearMoves() { Moves().clear(); }

void MoveGameObjectsForAds::Move() {
    const auto* scenes = engine::SceneManager::Current();
    if (!scenes) return;
    const auto& moves = Moves();
    // An empty function is skipped, since calling it would throw.
    if (const auto found = moves.find(scenes->ActiveSceneName()); found != moves.end() && found->second) {
        found->second();
    }
}
