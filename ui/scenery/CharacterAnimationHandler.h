#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// A sprite-frame animation on an image, run each time the component is enabled: the first sprite once
// as an opening frame, then the others in a loop without end (0, 1, 2, 1, 2, ...), one every
// animationSpeedTime seconds. One sprite shows once; none shows nothing.
class CharacterAnimationHandler : public engine::Component {
public:
    std::vector<engine::SpritePtr> animationSprites;
    engine::Ref<engine::Image> decoreImage;
    float animationSpeedTime = 0.1f;

protected:
    void OnEnable() override;

private:
    engine::Routine Animate();
};
