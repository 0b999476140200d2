#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace WordPlayGame {

// A letter's slot in the row: it shows the letter's tile as a faint shadow, breathes while it is the next
// one to fill, and knows the slot to its right.
class ShadowObject : public engine::Component {
public:
    engine::Ref<ShadowObject> next;
    engine::Ref<engine::SpriteRenderer> _spriteR;

    // Its letter is the sprite's name.
    void Init(engine::SpritePtr sprite, engine::Transform* parent);
    // The waiting pulse, on while the slot is the next to fill.
    void EnableAnimator();
    void Solved();
    const std::string& GetText() const { return _currentText; }
    bool IsAnimating() const { return _anim.IsActive(); }
    bool IsSolved() const { return solved_; }

protected:
    void OnDestroy() override;

private:
    std::string _currentText;
    engine::TweenHandle _anim;
    bool solved_ = false;
};

}  // namespace WordPlayGame
