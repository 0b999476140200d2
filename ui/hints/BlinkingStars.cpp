/*
 * Start gives the star its random look and chains two fades: a single delayed one to a faint
 * alpha, whose completion launches the endless glow. Both act on the same image, which is also the
 * key OnDisable uses to kill them.
 */
#include "ui/hints/BlinkingStars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void BlinkingStars::Start() {
    if (!_starImage) _starImage = GetComponent<engine::Image>();
    engine::Image* image = _starImage.Get();
    if (!image) {
        engine::Log::Error("BlinkingStars on \"" + GetGameObject()->Name() + "\" has no image");
        return;
    }
    // Fully transparent from the start, so nothing shows during the one-second delay before the
    // first fade.
    image->SetAlpha(0.0f);
    engine::Transform* t = image->GetTransform();
    // The bounds are integers and the upper one is excluded, so the turn is a whole number of
    // degrees from -90 to 89.
    t->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(kMinDegrees, kMaxDegrees))});
    const float scale = engine::Random::Range(kMinScale, kMaxScale);
    t->SetLocalScale({scale, scale, scale});

    // The callback runs about 1.3 s later, by which time the image may be gone, so it holds a Ref
    // and checks it instead of keeping the raw pointer.
    engine::Ref<engine::Image> star(image);
    engine::UiTweens::Fade(image, engine::Random::Range(kFaintAlphaMin, kFaintAlphaMax), kFirstFadeSeconds)
        .SetDelay(kFirstFadeDelay)
        .OnComplete([star] {
            engine::Image* glowing = star.Get();
            if (!glowing) return;
            // The glow swings between the faint alpha just reached and kGlowAlpha, and its random
            // duration keeps several stars from glowing in step.
            engine::UiTweens::Fade(glowing, kGlowAlpha, engine::Random::Range(kGlowSecondsMin, kGlowSecondsMax))
                .SetEase(engine::Ease::InOutBack)
                .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo);
        });
}

void BlinkingStars::OnDisable() {
    if (engine::Image* image = _starImage.Get()) engine::TweenManager::Current().KillTarget(image);
}
