/*
 * Moves an object between two ends, each either a fixed point or the live position of another
 * object. Begin stores the ends and runs Init before the base class starts the tween. Each step
 * then asks StartPoint and EndPoint again, so a followed object may move during the tween. The
 * setters for current values go through StoreEnd and ShowEnd, which treat both ends alike.
 */
#include "ui/transitions/TweenPositionAdvanced.h"

#include "engine/core/GameObject.h"

TweenPositionAdvanced* TweenPositionAdvanced::Prepare(engine::GameObject& object) {
    TweenPositionAdvanced* tween = object.GetComponent<TweenPositionAdvanced>();
    if (!tween) tween = object.AddComponent<TweenPositionAdvanced>();
    return tween;
}

TweenPositionAdvanced* TweenPositionAdvanced::Begin(engine::GameObject& object, double duration,
                                                    engine::Transform* fromTransform, engine::Transform* toTransform) {
    TweenPositionAdvanced* tween = Prepare(object);
    tween->from = fromTransform;
    tween->to = toTransform;
    // The component may be a reused one that was initialised before; without this reset Init would
    // return early and keep the old fixed points.
    tween->isInit = false;
    tween->Init();
    return TweenComponent::Begin<TweenPositionAdvanced>(object, duration);
}

TweenPositionAdvanced* TweenPositionAdvanced::Begin(engine::GameObject& object, double duration,
                                                    const engine::Vector3& start, const engine::Vector3& end) {
    TweenPositionAdvanced* tween = Prepare(object);
    tween->fromPosition = start;
    tween->toPosition = end;
    tween->isInit = false;
    tween->Init();
    return TweenComponent::Begin<TweenPositionAdvanced>(object, duration);
}

void TweenPositionAdvanced::Init() {
    if (isInit) return;
    const engine::Transform* own = GetTransform();
    // The tween moves this very object, so an end that followed it would shift with every step.
    // Its position is frozen here instead, and Follows rejects it later.
    if (from.Get() == own) fromPosition = own->Position();
    if (to.Get() == own) toPosition = own->Position();
    isInit = true;
}

bool TweenPositionAdvanced::Follows(const engine::Ref<engine::Transform>& end, bool absolute) const {
    const engine::Transform* target = end.Get();
    return !absolute && target && target != GetTransform();
}

engine::Vector3 TweenPositionAdvanced::StartPoint() const {
    return Follows(from, absoluteFrom) ? from->Position() : fromPosition;
}

engine::Vector3 TweenPositionAdvanced::EndPoint() const {
    return Follows(to, absoluteTo) ? to->Position() : toPosition;
}

void TweenPositionAdvanced::OnTweenUpdate(double factor, bool /*finished*/) {
    const auto f = static_cast<float>(factor);
    // With a start of 0 and an end of 10 on one axis, factor 0.25 gives 2.5 and an overshooting
    // 1.2 gives 12.
    GetTransform()->SetPosition(StartPoint() * (1.0f - f) + EndPoint() * f);
}

void TweenPositionAdvanced::StoreEnd(bool absolute, engine::Ref<engine::Transform>& end, engine::Vector3& position) {
    Init();
    const engine::Vector3 value = GetTransform()->Position();
    if (!absolute && end) {
        // A followed end is changed by moving the object it refers to, so this call has an effect
        // outside the tween.
        end->SetPosition(value);
    } else {
        // Also without an object to move: the end becomes this fixed position.
        position = value;
    }
}

void TweenPositionAdvanced::ShowEnd(bool absolute, const engine::Ref<engine::Transform>& end,
                                    const engine::Vector3& position) {
    GetTransform()->SetPosition(!absolute && end ? end->Position() : position);
}

void TweenPositionAdvanced::SetStartToCurrentValue() { StoreEnd(absoluteFrom, from, fromPosition); }
void TweenPositionAdvanced::SetEndToCurrentValue() { StoreEnd(absoluteTo, to, toPosition); }
void TweenPositionAdvanced::SetCurrentValueToStart() { ShowEnd(absoluteFrom, from, fromPosition); }
void TweenPositionAdvanced::SetCurrentValueToEnd() { ShowEnd(absoluteTo, to, toPosition); }
