#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "ui/drag/Drag.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace WordPlayGame {

class ShadowObject;
class WordPlayManager;

// A letter tile: the child carries it; it is taken in only by the slot that is next to fill, and only
// when that slot's letter is its own. Elsewhere it goes back where it was picked up.
class ColoredObject : public Drag {
public:
    static constexpr int SORT_MOVING = 4;
    static constexpr int SORT_UNSOLVED = 2;
    static constexpr int SORT_SOLVED = 1;

    engine::Ref<engine::SpriteRenderer> _spriteR;
    engine::Ref<WordPlayManager> _wordPlayManager;
    engine::Ref<engine::GameObject> _obj;
    // The child the letter's figure is made under.
    engine::Ref<engine::Transform> parent;

    // `figure` makes the letter's figure under `parent`; the tile then lives under `parentTransform`.
    void Init(WordPlayManager* manager, const std::string& letter, engine::SpritePtr sprite,
              engine::Transform* parentTransform, const std::function<engine::GameObject*(engine::Transform*)>& figure);
    const std::string& GetText() const { return _currentText; }
    bool IsPlaced() const { return placed_; }

    void Grab() override;
    void Drop() override;
    void TargetReached() override;

private:
    void ReachedTarget(ShadowObject* slot);
    void SetSorting(int order);

    std::string _currentText;
    bool placed_ = false;
};

}  // namespace WordPlayGame
