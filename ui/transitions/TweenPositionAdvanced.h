#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenComponent.h"

namespace engine {
class GameObject;
}

// A tween component that moves its object (world position) between two points that may follow other
// objects: the start is the live position of `from` unless `absoluteFrom` is set or `from` is unset or
// this object's own transform, in which case it is `fromPosition`; the end likewise. The factor is not
// clamped, so overshooting curves overshoot.
class TweenPositionAdvanced : public engine::TweenComponent {
public:
    bool absoluteFrom = false;
    engine::Vector3 fromPosition;
    bool absoluteTo = false;
    engine::Vector3 toPosition;
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    bool isInit = false;

    static TweenPositionAdvanced* Begin(engine::GameObject& object, double duration, engine::Transform* fromTransform,
                                        engine::Transform* toTransform);
    static TweenPositionAdvanced* Begin(engine::GameObject& object, double duration, const engine::Vector3& start,
                                        const engine::Vector3& end);

    engine::Vector3 StartPoint() const;
    engine::Vector3 EndPoint() const;
    // Once: an end that is this object's own transform is taken as a fixed position.
    void Init();

    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;
    void SetCurrentValueToStart() override;
    void SetCurrentValueToEnd() override;

protected:
    void Awake() override { Init(); }
    void OnTweenUpdate(double factor, bool finished) override;

private:
    static TweenPositionAdvanced* Prepare(engine::GameObject& object);
    bool Follows(const engine::Ref<engine::Transform>& end, bool absolute) const;
    void StoreEnd(bool absolute, engine::Ref<engine::Transform>& end, engine::Vector3& position);
    void ShowEnd(bool absolute, const engine::Ref<engine::Transform>& end, const engine::Vector3& position);
};
