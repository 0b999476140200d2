#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

// One ingredient or tool of a cooking game. A step of the state machine expects it by elementName, which
// is the object's name.
class Element : public engine::Component {
public:
    std::string elementName;
    std::int32_t id = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::BoxCollider2D> elementCollider;
    // Set in the scene; games switch its bool "On".
    engine::Ref<engine::Animator> animtor;
    std::shared_ptr<const engine::AudioClip> itemAudio;

    void ToggleCollider(bool enabled);
    void PlaySelectedObjectAudio();

protected:
    void Awake() override;
};
