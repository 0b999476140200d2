/*
 * Bounces its object's scale, once from Start and then from Update at a press anywhere on the
 * screen. The isAnimating flag drops presses made during a running two-second bounce, so punches
 * never stack.
 */
#include "letters_speech/wordplay/wordplaymainobject.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace {
constexpr float kPunch = 0.15f;
constexpr double kPunchSeconds = 2.0;
constexpr int kVibrato = 2;
constexpr double kElasticity = 0.5;
}  // namespace

void wordplaymainobject::Start() {
    spriteRenderer = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    clickMainObject();
}

void wordplaymainobject::Update() {
    const engine::Input* input = engine::Input::Current();
    if (input && input->GetMouseButtonDown(0)) clickMainObject();
}

void wordplaymainobject::clickMainObject() {
    if (isAnimating) return;
    isAnimating = true;
    engine::TransformTweens::PunchScale(GetTransform(), {kPunch, kPunch, kPunch}, kPunchSeconds, kVibrato, kElasticity)
        .OnComplete([self = engine::Ref<wordplaymainobject>(this)] {
            if (self) self->isAnimating = false;
        });
}
