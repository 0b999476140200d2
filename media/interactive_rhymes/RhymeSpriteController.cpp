/*
 * Animates one character from Update with two clocks: one decides when the current animator gives
 * its next sprite, the other drives the breathing scale while idle. A tap only swaps the current
 * animator; the sprite changes at the next frame tick. When the tap animation returns null,
 * NextFrame swaps back to idle.
 */
#include "media/interactive_rhymes/RhymeSpriteController.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "media/interactive_rhymes/RhymeTable.h"

void RhymeSpriteController::Awake() {
    currentScale_ = GetTransform()->LocalScale();
    maxScale_ = {currentScale_.x * scaleVal.x, currentScale_.y * scaleVal.y, currentScale_.z * scaleVal.z};
}

void RhymeSpriteController::OnEnable() {
    // The breathing starts a little apart for each character, so a row of them does not swell as one.
    breathClock_ = -static_cast<float>(engine::Random::Range(0.0f, 0.5f));
    breathing_ = &CurrentAnimator() == &idle;
    // The first frame is due when this clock reaches 0, so after Anim_delay seconds; later ones
    // wait a full frame interval.
    frameClock_ = -Anim_delay;
    started_ = false;
}

SpriteAnimator& RhymeSpriteController::CurrentAnimator() {
    if (!current_) {
        current_ = &idle;
        idle.currentIndex = -1;
    }
    return *current_;
}

void RhymeSpriteController::SetCurrentAnimator(SpriteAnimator& animator) {
    // This return keeps a tap during the tap animation from restarting it.
    if (current_ == &animator) return;
    current_ = &animator;
    // During a tap the scale holds where it was, and the breathing later goes on from there.
    breathing_ = &animator == &idle;
    animator.currentIndex = -1;
}

void RhymeSpriteController::OnPointerClick() {
    if (!onClick.sprites.empty()) SetCurrentAnimator(onClick);
}

void RhymeSpriteController::OnPointerDown(engine::PointerEventData&) { OnPointerClick(); }

void RhymeSpriteController::NextFrame() {
    engine::SpritePtr frame = CurrentAnimator().GetSprite();
    if (!frame) {
        // The last tap picture stays until idle's next tick, half a second later at 2 fps.
        SetCurrentAnimator(idle);  // the tap animation has ended: no frame this time
        return;
    }
    if (spriteRenderer) spriteRenderer->SetSprite(frame);
}

void RhymeSpriteController::Update() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    frameClock_ += dt;
    // The floor of 1 fps rules out a division by zero and caps the wait at one second.
    const float interval = 1.0f / std::max(1.0f, CurrentAnimator().fps);
    if (frameClock_ >= (started_ ? interval : 0.0f)) {
        frameClock_ = 0;
        started_ = true;
        NextFrame();
    }
    if (!breathing_) return;
    breathClock_ += dt;
    if (breathClock_ < 0) return;
    // Out to the full swell and back, 0.75 s each way, for as long as it idles.
    const float phase = std::fmod(breathClock_, 2 * RhymeTable::kBreathSeconds) / RhymeTable::kBreathSeconds;
    // Folds the second half back: at 1.125 s the phase is 1.5, t is 0.5 and the character is
    // halfway down.
    const float t = phase <= 1 ? phase : 2 - phase;
    const float ease = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    GetTransform()->SetLocalScale({currentScale_.x + (maxScale_.x - currentScale_.x) * ease,
                                   currentScale_.y + (maxScale_.y - currentScale_.y) * ease,
                                   currentScale_.z + (maxScale_.z - currentScale_.z) * ease});
}
