#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// Puts the last kept screen picture on a result screen's image; without one the image keeps its own.
class UIResultImageManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Image> ResultImage;
    engine::SpritePtr ResultSprite;

protected:
    void Start() override;
};
