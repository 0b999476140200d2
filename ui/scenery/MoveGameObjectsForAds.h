#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

// Makes room for the banner in the scenes whose layout needs it, once, when it starts. A game whose
// layout moves registers its move for its scene.
class MoveGameObjectsForAds : public engine::Component {
public:
    static void RegisterMove(const std::string& scene, std::function<void()> move);
    // Forgets every registered move (tests that register them clear them after).
    static void ClearMoves();

    void Move();

protected:
    void Start() override { Move(); }

private:
    static std::map<std::string, std::function<void()>, std::less<>>& Moves();
};
