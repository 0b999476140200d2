/*
 * Builds the transform shortcuts from a few shared helpers. A public method picks a property
 * (position, angles or scale, world or local) and a helper; the helper rejects a null transform,
 * wraps the property in a getter and setter, has the manager of the transform's world take the
 * tween, and sets the transform as its target. The closures keep a bare pointer to the transform,
 * so that target is what ties the tween's life to the object.
 */
#include "TransformTweens.h"

#include "TweenManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using Read = Vector3 (*)(const Transform&);
using Write = void (*)(Transform&, const Vector3&);

// The vector properties a shortcut may drive.
struct Property {
    // Plain function pointers: lambdas without captures convert to them, so the pairs below can be
    // constants and are cheap to copy into closures.
    Read read;
    Write write;
};

constexpr Property kPosition{[](const Transform& t) { return t.Position(); },
                             [](Transform& t, const Vector3& v) { t.SetPosition(v); }};
constexpr Property kLocalPosition{[](const Transform& t) { return t.LocalPosition(); },
                                  [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }};
constexpr Property kEuler{[](const Transform& t) { return t.EulerAngles(); },
                          [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); }};
constexpr Property kLocalEuler{[](const Transform& t) { return t.LocalEulerAngles(); },
                               [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }};
constexpr Property kLocalScale{[](const Transform& t) { return t.LocalScale(); },
                               [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }};

// Captures the property by value, so the closure does not depend on the helper's parameter, which
// is gone by the time the tween runs. The transform is not owned.
std::function<Vector3()> Getter(Transform* t, Property p) {
    return [t, p] { return p.read(*t); };
}
std::function<void(const Vector3&)> Setter(Transform* t, Property p) {
    return [t, p](const Vector3& v) { p.write(*t, v); };
}

// Must run before ManagerOf, which dereferences the transform to reach its world.
bool Usable(const Transform* t) {
    if (t) return true;
    Log::Warning("[tween] a transform tween was asked for without a transform");
    return false;
}

TweenManager& ManagerOf(Transform* t) { return TweenManager::Of(t->GetWorld()); }

// Takes the handle by value and returns it, so a helper can create the tween and set its target in
// one expression.
TweenHandle Targeted(TweenHandle handle, Transform* t) {
    handle.SetTarget(t);
    return handle;
}

TweenHandle Whole(Transform* t, Property p, const Vector3& end, double duration) {
    if (!Usable(t)) return {};
    return Targeted(ManagerOf(t).To<Vector3>(Getter(t, p), Setter(t, p), end, duration), t);
}

// Drives one float of a vector property, chosen by a pointer to member such as &Vector3::x, so a
// single helper serves the three axes.
TweenHandle OneAxis(Transform* t, Property p, float Vector3::*axis, float end, double duration) {
    if (!Usable(t)) return {};
    auto get = [t, p, axis] { return p.read(*t).*axis; };
    auto set = [t, p, axis](const float& v) {
        // Reads the vector afresh for each write. With x at 1 and y at 2, a step of MoveX to 1.5
        // writes y back as 2, and a MoveY step after it keeps the 1.5. A vector stored at the
        // start would undo the other tween's progress.
        Vector3 whole = p.read(*t);
        whole.*axis = v;
        p.write(*t, whole);
    };
    return Targeted(ManagerOf(t).To<float>(get, set, end, duration), t);
}

TweenHandle Turn(Transform* t, Property p, const Vector3& euler, double duration, RotationMode mode) {
    if (!Usable(t)) return {};
    // EulerTween needs the rotation mode, so the tween is built here and handed to the manager
    // through Adopt.
    auto tween = std::make_shared<EulerTween<Vector3>>(Getter(t, p), Setter(t, p), euler, duration, mode);
    return Targeted(ManagerOf(t).Adopt(tween), t);
}

TweenHandle PunchOf(Transform* t, Property p, const Vector3& punch, double duration, int vibrato, double elasticity) {
    if (!Usable(t)) return {};
    return Targeted(ManagerOf(t).Punch<Vector3>(Getter(t, p), Setter(t, p), punch, duration, vibrato, elasticity), t);
}

TweenHandle ShakeOf(Transform* t, Property p, double duration, const Vector3& strength, int vibrato, double randomness,
                    bool fadeOut) {
    if (!Usable(t)) return {};
    // The duration comes before the strength here, while a punch takes its vector first; keep the
    // order in mind when adding a shortcut.
    return Targeted(
        ManagerOf(t).Shake<Vector3>(Getter(t, p), Setter(t, p), duration, strength, vibrato, randomness, fadeOut), t);
}

TweenHandle PathOf(Transform* t, Property p, std::vector<Vector3> waypoints, double duration, PathKind kind,
                   int resolution) {
    if (!Usable(t)) return {};
    // The waypoints arrive by value and are moved along, so the list is not copied again on its
    // way to the manager.
    return Targeted(
        ManagerOf(t).Path<Vector3>(Getter(t, p), Setter(t, p), std::move(waypoints), duration, kind, resolution), t);
}

}  // namespace

TweenHandle TransformTweens::Move(Transform* t, const Vector3& end, double duration) {
    return Whole(t, kPosition, end, duration);
}
TweenHandle TransformTweens::MoveX(Transform* t, float end, double duration) {
    // World axis: the other two world coordinates are read and written back at each step.
    return OneAxis(t, kPosition, &Vector3::x, end, duration);
}
TweenHandle TransformTweens::MoveY(Transform* t, float end, double duration) {
    return OneAxis(t, kPosition, &Vector3::y, end, duration);
}
TweenHandle TransformTweens::MoveZ(Transform* t, float end, double duration) {
    return OneAxis(t, kPosition, &Vector3::z, end, duration);
}
TweenHandle TransformTweens::LocalMove(Transform* t, const Vector3& end, double duration) {
    return Whole(t, kLocalPosition, end, duration);
}
TweenHandle TransformTweens::LocalMoveX(Transform* t, float end, double duration) {
    // Here x is measured in the parent's space, so under a turned parent it can point elsewhere
    // than in MoveX.
    return OneAxis(t, kLocalPosition, &Vector3::x, end, duration);
}
TweenHandle TransformTweens::LocalMoveY(Transform* t, float end, double duration) {
    return OneAxis(t, kLocalPosition, &Vector3::y, end, duration);
}
TweenHandle TransformTweens::LocalMoveZ(Transform* t, float end, double duration) {
    return OneAxis(t, kLocalPosition, &Vector3::z, end, duration);
}
TweenHandle TransformTweens::Rotate(Transform* t, const Vector3& euler, double duration, RotationMode mode) {
    return Turn(t, kEuler, euler, duration, mode);
}
TweenHandle TransformTweens::LocalRotate(Transform* t, const Vector3& euler, double duration, RotationMode mode) {
    return Turn(t, kLocalEuler, euler, duration, mode);
}
TweenHandle TransformTweens::Scale(Transform* t, const Vector3& end, double duration) {
    return Whole(t, kLocalScale, end, duration);
}
TweenHandle TransformTweens::Scale(Transform* t, float end, double duration) {
    // One number scales the axes alike: 2 becomes the end scale (2, 2, 2), whatever the
    // proportions were at the start.
    return Whole(t, kLocalScale, Vector3{end, end, end}, duration);
}
TweenHandle TransformTweens::PunchPosition(Transform* t, const Vector3& punch, double duration, int vibrato,
                                           double elasticity) {
    // Works on the local position, so a parent that moves during the punch still carries the
    // transform along. The other punches and the shakes use local properties for the same reason.
    return PunchOf(t, kLocalPosition, punch, duration, vibrato, elasticity);
}
TweenHandle TransformTweens::PunchScale(Transform* t, const Vector3& punch, double duration, int vibrato,
                                        double elasticity) {
    return PunchOf(t, kLocalScale, punch, duration, vibrato, elasticity);
}
TweenHandle TransformTweens::PunchRotation(Transform* t, const Vector3& punch, double duration, int vibrato,
                                           double elasticity) {
    return PunchOf(t, kLocalEuler, punch, duration, vibrato, elasticity);
}
TweenHandle TransformTweens::ShakePosition(Transform* t, double duration, const Vector3& strength, int vibrato,
                                           double randomness, bool fadeOut) {
    return ShakeOf(t, kLocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakeRotation(Transform* t, double duration, const Vector3& strength, int vibrato,
                                           double randomness, bool fadeOut) {
    return ShakeOf(t, kLocalEuler, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakeScale(Transform* t, double duration, const Vector3& strength, int vibrato,
                                        double randomness, bool fadeOut) {
    return ShakeOf(t, kLocalScale, duration, strength, vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::ShakeScale(Transform* t, double duration, float strength, int vibrato, double randomness,
                                        bool fadeOut) {
    // The axes share the strength but not the motion: ShakeTween draws side and length per axis,
    // so with randomness above 0 the scale does not stay uniform. With randomness 0 the axes swing
    // together.
    return ShakeOf(t, kLocalScale, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
TweenHandle TransformTweens::Jump(Transform* t, const Vector3& end, float power, int jumps, double duration) {
    if (!Usable(t)) return {};
    // Jump calls the manager directly because no other shortcut shares its arguments. It drives
    // the world position with world Y as the hop direction, so a tilted parent does not tilt the
    // hops.
    return Targeted(ManagerOf(t).Jump<Vector3>(Getter(t, kPosition), Setter(t, kPosition), end, Vector3{0, 1, 0}, power,
                                               jumps, duration),
                    t);
}
TweenHandle TransformTweens::Path(Transform* t, std::vector<Vector3> waypoints, double duration, PathKind kind,
                                  int resolution) {
    return PathOf(t, kPosition, std::move(waypoints), duration, kind, resolution);
}
TweenHandle TransformTweens::LocalPath(Transform* t, std::vector<Vector3> waypoints, double duration, PathKind kind,
                                       int resolution) {
    // The waypoints go to the local position, so the whole path follows a moving parent.
    return PathOf(t, kLocalPosition, std::move(waypoints), duration, kind, resolution);
}

}  // namespace engine
