#pragma once

#include <memory>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class JoinDotData;
class PuzzleObjectData;

// The puzzle and dot templates of join the dots: a board with the hidden picture, the lines and the dots.
class PuzzleObjectTemplate {
public:
    static engine::GameObject* Build(engine::Transform* parent, std::shared_ptr<const PuzzleObjectData> pictures,
                                     std::shared_ptr<JoinDotData> looks);
    static engine::GameObject* BuildDot(engine::Transform* parent, std::shared_ptr<JoinDotData> looks);
    // The dots' looks per state.
    static std::shared_ptr<JoinDotData> Looks();
};
