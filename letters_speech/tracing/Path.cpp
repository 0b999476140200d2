/*
 * Lights, hides, fills and drains one stroke through its child objects. The start spot's collider
 * is switched together with the marker look, so a dimmed stroke also has its start collider off.
 * Filling and draining are coroutines stepping the same fill image; AutoFill and Reset each stop
 * whatever is running before starting their own.
 */
#include "letters_speech/tracing/Path.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "letters_speech/tracing/CommonUtil.h"
#include "letters_speech/tracing/TracingRules.h"

namespace {

// How close to 0 or 1 a step must come to land on it: 0.99995 becomes 1, 0.00005 becomes 0.
constexpr float kEndSnap = 1e-4f;

std::vector<engine::Transform*> Markers(const engine::Transform* stroke) {
    const engine::Transform* numbers = stroke->Find(Path::kNumbersName);
    return CommonUtil::FindChildrenByTag(numbers, Path::kNumberTag);
}

}  // namespace

void Path::SetNumbersStatus(bool on) {
    for (engine::Transform* marker : Markers(GetTransform())) {
        if (auto* animator = marker->GetGameObject()->GetComponent<engine::Animator>())
            animator->SetBool(kSelectParameter, on);
        if (auto* image = marker->GetGameObject()->GetComponent<engine::Image>()) {
            // White replaces any tint the marker had; just the alpha tells lit from dimmed.
            engine::Color color = engine::Color::White();
            color.a = on ? 1.0f : kDimmedMarkerAlpha;
            image->SetColor(color);
        }
    }
    if (on) {
        EnableStartCollider();
    } else {
        DisableStartCollider();
    }
}

void Path::SetNumbersVisibility(bool visible) {
    for (engine::Transform* marker : Markers(GetTransform())) marker->GetGameObject()->SetActive(visible);
}

// Looks the spot up by name, not by tag. Null when the child or its collider is absent, and the
// two switches below then do nothing.
engine::Collider2D* Path::StartCollider() const {
    engine::Transform* start = GetTransform()->Find(kStartName);
    return start ? start->GetGameObject()->GetComponent<engine::Collider2D>() : nullptr;
}

void Path::EnableStartCollider() {
    if (engine::Collider2D* collider = StartCollider()) collider->SetEnabled(true);
}

void Path::DisableStartCollider() {
    if (engine::Collider2D* collider = StartCollider()) collider->SetEnabled(false);
}

engine::Image* Path::FillImage() const {
    engine::Transform* fill = CommonUtil::FindChildByTag(GetTransform(), kFillTag);
    return fill ? fill->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

void Path::AutoFill() {
    // A drain still running would pull against the fill.
    StopAllCoroutines();
    StartCoroutine(AutoFillRoutine());
}

void Path::Reset() {
    SetNumbersVisibility(true);
    completed = false;
    // Must come before the new routine starts, or it would stop the drain as well.
    StopAllCoroutines();
    StartCoroutine(DrainRoutine());
}

engine::Routine Path::AutoFillRoutine() {
    // Without an image the routine ends at once; the reference is tested again after each wait.
    const engine::Ref<engine::Image> image(FillImage());
    while (image && image->FillAmount() < 1.0f) {
        // Float steps leave crumbs near the end; a step that lands within one of them lands on the end.
        const float next = image->FillAmount() + TracingRules::kFillStep;
        image->SetFillAmount(next > 1.0f - kEndSnap ? 1.0f : next);
        co_await engine::Wait::Seconds(TracingRules::kAutoFillWait);
    }
}

engine::Routine Path::DrainRoutine() {
    const engine::Ref<engine::Image> image(FillImage());
    while (image && image->FillAmount() > 0.0f) {
        const float next = image->FillAmount() - TracingRules::kFillStep;
        // Also catches a last step that would pass below 0.
        image->SetFillAmount(next < kEndSnap ? 0.0f : next);
        co_await engine::Wait::Seconds(TracingRules::kDrainWait);
    }
}
