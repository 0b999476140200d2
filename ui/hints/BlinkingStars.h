#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A twinkling star: it appears at a random turn and size, fades in faintly after a second, then glows
// up and down without end. Disabling it stops the glow.
class BlinkingStars : public engine::Component {
public:
    static constexpr int kMinDegrees = -90;
    static constexpr int kMaxDegrees = 90;  // exclusive
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.0f;
    static constexpr double kFirstFadeDelay = 1.0;
    static constexpr double kFirstFadeSeconds = 0.3;
    static constexpr float kFaintAlphaMin = 0.1f;
    static constexpr float kFaintAlphaMax = 0.3f;
    static constexpr float kGlowAlpha = 0.6f;
    static constexpr float kGlowSecondsMin = 0.8f;
    static constexpr float kGlowSecondsMax = 1.5f;

    // The image on its own object (found there when the scene sets none).
    engine::Ref<engine::Image> _starImage;

protected:
    void Start() override;
    void OnDisable() override;
};
