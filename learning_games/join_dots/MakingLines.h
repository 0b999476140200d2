#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PuzzleObject;

// The lines of one puzzle: the one being drawn follows the finger and snaps to each dot reached.
class MakingLines : public engine::Component {
public:
    static inline engine::Ref<MakingLines> Instance;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(Instance);

    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::Transform> LinesHolder;
    int currLines = 0;
    engine::Ref<PuzzleObject> Puzzle;
    engine::Vector2 mousePos{};

    void MakeLine();
    void DragLine();
    void ConnectLine();
    void OnclickLine();
    // The ends of the line being drawn, in the dot container's units.
    engine::Vector2 LineStart() const { return start_; }
    engine::Vector2 LineEnd() const { return end_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector2 DotPosition(int index) const;
    engine::Vector2 Pointer() const;
    void Lay();
    void EnsureHolder();

    engine::Vector2 start_{};
    engine::Vector2 end_{};
};
