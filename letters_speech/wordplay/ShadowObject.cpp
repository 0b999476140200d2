/*
 * Shows one letter's slot and moves it from idle through pulsing to solved. The letter comes from
 * the sprite given at set-up and is what tiles are compared with. The pulse has no end of its own,
 * so solving or destroying the slot has to kill it.
 */
#include "letters_speech/wordplay/ShadowObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"

namespace WordPlayGame {

namespace {
constexpr float kPulse = 1.08f;
constexpr double kPulseSeconds = 0.5;
}  // namespace

void ShadowObject::Init(engine::SpritePtr sprite, engine::Transform* parent) {
    if (!_spriteR) _spriteR = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    // Read before the sprite is moved into the renderer below, after which the pointer is empty.
    // No sprite means an empty letter.
    _currentText = sprite ? sprite->Name() : std::string();
    GetGameObject()->SetName("Slot_" + _currentText);
    if (parent) GetTransform()->SetParent(parent, true);
    if (_spriteR) {
        _spriteR->SetSprite(std::move(sprite));
        _spriteR->SetEnabled(true);
    }
}

void ShadowObject::EnableAnimator() {
    // Killing the old pulse and restoring scale 1 lets a repeated call start from rest instead of
    // mid-swell.
    _anim.Kill();
    GetTransform()->SetLocalScale({1, 1, 1});
    _anim = engine::TransformTweens::Scale(GetTransform(), kPulse, kPulseSeconds)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
}

void ShadowObject::Solved() {
    // Killed first, or the running pulse would overwrite the scale set below.
    _anim.Kill();
    solved_ = true;
    GetGameObject()->SetName("Filled_" + _currentText);
    GetTransform()->SetLocalScale({1, 1, 1});
    GetTransform()->SetLocalEulerAngles({});
}

void ShadowObject::OnDestroy() { _anim.Kill(); }

}  // namespace WordPlayGame
