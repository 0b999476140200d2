/*
 * Spreads a list of cards along a curve by giving each a curve parameter. Each alignment first
 * calls Prepare, which sets the step and rebuilds the curve from the scene's transforms, then
 * walks the list, placing the card and choosing its sibling order as it goes. A failed Prepare
 * leaves the cards untouched.
 */
#include "ui/cards/BezierCards.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Kestrelwood::Common {
namespace {

// The curve's very ends are nudged so the first and last cards sit just past (left) or just inside (right,
// centre) the end points.
constexpr float kLeftAtStart = -0.001f;
constexpr float kLeftAtEnd = 1.001f;
constexpr float kInsideStart = 0.001f;
constexpr float kInsideEnd = 0.999f;
constexpr float kMiddle = 0.5f;

// The comparison is exact, so only a parameter of precisely 0 or 1 is moved.
float Nudged(float t, float atStart, float atEnd) {
    if (t == 1.0f) return atEnd;
    if (t == 0.0f) return atStart;
    return t;
}

}  // namespace

bool BezierCards::Prepare(const Cards& cards) {
    // With fewer than two cards there is no step between neighbours (and 1 / 0 has no place here).
    _difference = cards.size() < 2 ? 0.0f : 1.0f / static_cast<float>(cards.size() - 1);
    // The transforms are read anew for each layout, so moved points count. The new step is already
    // set even when this fails.
    engine::Transform* start = curveStartPoint.Get();
    engine::Transform* startControl = curveStartControl.Get();
    engine::Transform* endControl = curveEndControl.Get();
    engine::Transform* end = curveEndPoint.Get();
    if (!start || !startControl || !endControl || !end) {
        engine::Log::Warning("[BezierCards] a curve point or control is missing; the cards stay where they are");
        return false;
    }
    ltPath = BezierCurve(start->Position(), startControl->Position(), endControl->Position(), end->Position());
    return true;
}

void BezierCards::LeftAlignment(const Cards& cards, bool manualRotation) {
    if (!Prepare(cards)) return;
    float t = 0.0f;
    for (const auto& card : cards) {
        const float at = Nudged(t, kLeftAtStart, kLeftAtEnd);
        // Advancing before the check keeps an empty place in the hand for a missing card.
        t += _difference;
        engine::Transform* transform = card.Get();
        if (!transform) continue;
        if (manualRotation) {
            transform->SetPosition(ltPath.Point(at));
            transform->SetEulerAngles({0, 0, engine::Random::Range(-_randomRot, _randomRot)});
        } else {
            ltPath.Place2d(*transform, at);
        }
        transform->SetAsLastSibling();
    }
}

void BezierCards::RightAlignment(const Cards& cards) {
    if (!Prepare(cards)) return;
    float t = 1.0f;
    for (const auto& card : cards) {
        const float at = Nudged(t, kInsideStart, kInsideEnd);
        t -= _difference;
        engine::Transform* transform = card.Get();
        if (!transform) continue;
        ltPath.Place2d(*transform, at);
        transform->SetAsFirstSibling();
    }
}

void BezierCards::CenterAlignment(const Cards& cards) {
    if (!Prepare(cards)) return;
    float t = kMiddle;
    int k = 0;
    for (const auto& card : cards) {
        ++k;
        const float at = t == 1.0f ? kInsideEnd : t;
        const bool odd = k % 2 == 1;
        // The sign alternates and the jump grows by one step per card. Five cards with step 0.25
        // land at 0.5, 0.25, 0.75, 0 and 1, the last moved to 0.999.
        t += odd ? -_difference * static_cast<float>(k) : _difference * static_cast<float>(k);
        engine::Transform* transform = card.Get();
        if (!transform) continue;
        ltPath.Place2d(*transform, at);
        // Cards placed to the right go last and those to the left first, so sibling order follows
        // the curve.
        if (odd)
            transform->SetAsLastSibling();
        else
            transform->SetAsFirstSibling();
    }
}

}  // namespace Kestrelwood::Common
