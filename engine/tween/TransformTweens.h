#pragma once

#include <vector>

#include "EulerTween.h"
#include "PathTween.h"
#include "TweenHandle.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Tween shortcuts for transforms: moves (world and local, whole or one axis), rotations, scales, punch,
// shake, jump and paths. Each tween has the transform as its target, so it dies with its object and
// KillTarget(transform) stops it. Single-axis moves read the other axes at every step, so tweens on
// different axes combine. A null transform is logged and gives an empty handle.
class TransformTweens {
public:
    static TweenHandle Move(Transform* t, const Vector3& end, double duration);
    static TweenHandle MoveX(Transform* t, float end, double duration);
    static TweenHandle MoveY(Transform* t, float end, double duration);
    static TweenHandle MoveZ(Transform* t, float end, double duration);
    static TweenHandle LocalMove(Transform* t, const Vector3& end, double duration);
    static TweenHandle LocalMoveX(Transform* t, float end, double duration);
    static TweenHandle LocalMoveY(Transform* t, float end, double duration);
    static TweenHandle LocalMoveZ(Transform* t, float end, double duration);

    static TweenHandle Rotate(Transform* t, const Vector3& euler, double duration,
                              RotationMode mode = RotationMode::Shortest);
    static TweenHandle LocalRotate(Transform* t, const Vector3& euler, double duration,
                                   RotationMode mode = RotationMode::Shortest);
    static TweenHandle Scale(Transform* t, const Vector3& end, double duration);
    static TweenHandle Scale(Transform* t, float end, double duration);

    static TweenHandle PunchPosition(Transform* t, const Vector3& punch, double duration, int vibrato = 10,
                                     double elasticity = 1.0);
    static TweenHandle PunchScale(Transform* t, const Vector3& punch, double duration, int vibrato = 10,
                                  double elasticity = 1.0);
    static TweenHandle PunchRotation(Transform* t, const Vector3& punch, double duration, int vibrato = 10,
                                     double elasticity = 1.0);
    static TweenHandle ShakePosition(Transform* t, double duration, const Vector3& strength, int vibrato = 10,
                                     double randomness = 90.0, bool fadeOut = true);
    static TweenHandle ShakeRotation(Transform* t, double duration, const Vector3& strength, int vibrato = 10,
                                     double randomness = 90.0, bool fadeOut = true);
    static TweenHandle ShakeScale(Transform* t, double duration, const Vector3& strength, int vibrato = 10,
                                  double randomness = 90.0, bool fadeOut = true);
    // Same strength on every axis.
    static TweenHandle ShakeScale(Transform* t, double duration, float strength, int vibrato = 10,
                                  double randomness = 90.0, bool fadeOut = true);

    // `jumps` hops of `power` world units up (world Y) on the way to `end`.
    static TweenHandle Jump(Transform* t, const Vector3& end, float power, int jumps, double duration);
    static TweenHandle Path(Transform* t, std::vector<Vector3> waypoints, double duration,
                            PathKind kind = PathKind::Linear, int resolution = 10);
    static TweenHandle LocalPath(Transform* t, std::vector<Vector3> waypoints, double duration,
                                 PathKind kind = PathKind::Linear, int resolution = 10);
};

}  // namespace engine
