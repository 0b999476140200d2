#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

// The word's picture: it bounces once when it appears and again at every press anywhere, one bounce at a
// time.
class wordplaymainobject : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isAnimating = false;

    void clickMainObject();

protected:
    void Start() override;
    void Update() override;
};
