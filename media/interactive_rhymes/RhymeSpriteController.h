#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerDownHandler.h"
#include "engine/math/Vector3.h"
#include "media/interactive_rhymes/SpriteAnimator.h"

namespace engine {
class Image;
}

// A frame-animated rhyme character: its idle animation loops with a slow breathing swell, a tap starts its
// tap animation from the first frame (a tap while it runs changes nothing), and when that ends it goes back
// to idle by itself.
class RhymeSpriteController : public engine::Component, public engine::IPointerDownHandler {
public:
    SpriteAnimator idle;
    SpriteAnimator onClick;
    float Anim_delay = 0;
    engine::Vector3 scaleVal{1, 1.01f, 1};
    engine::Ref<engine::Image> spriteRenderer;

    SpriteAnimator& CurrentAnimator();
    void SetCurrentAnimator(SpriteAnimator& animator);
    bool Breathing() const { return breathing_; }
    void OnPointerClick();
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void NextFrame();

    SpriteAnimator* current_ = nullptr;
    engine::Vector3 currentScale_{1, 1, 1}, maxScale_{1, 1, 1};
    bool breathing_ = false;
    float breathClock_ = 0;
    float frameClock_ = 0;
    bool started_ = false;
};
