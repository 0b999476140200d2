#pragma once

#include <cmath>
#include <numbers>

#include "Vector2.h"
#include "Vector3.h"

namespace engine {

// A 2D affine placement (x' = a x + c y + tx, y' = b x + d y + ty) with a z offset and z scale carried
// beside it: what a transform hierarchy composes to when only rotation about z matters.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;
    float tz = 0.0f, sz = 1.0f;

    static constexpr Affine2D Identity() { return {}; }
    // Translate * rotate(z, degrees counter-clockwise) * scale.
    static Affine2D TRS(Vector3 position, float degreesZ, Vector3 scale) {
        // Most objects never turn: skip the trigonometry for them.
        const float radians = degreesZ * std::numbers::pi_v<float> / 180.0f;
        const float cs = degreesZ == 0.0f ? 1.0f : std::cos(radians);
        const float sn = degreesZ == 0.0f ? 0.0f : std::sin(radians);
        Affine2D m;
        m.a = cs * scale.x;
        m.b = sn * scale.x;
        m.c = -sn * scale.y;
        m.d = cs * scale.y;
        m.tx = position.x;
        m.ty = position.y;
        m.tz = position.z;
        m.sz = scale.z;
        return m;
    }

    constexpr Affine2D operator*(const Affine2D& o) const {
        Affine2D m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.tz = sz * o.tz + tz;
        m.sz = sz * o.sz;
        return m;
    }

    constexpr Vector3 Point(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    constexpr Vector2 Point(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector3 Vector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, sz * v.z}; }

    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; a degenerate placement (a zero scale) inverts to the identity's translation-only undo.
    constexpr Affine2D Inverse() const {
        const float det = Determinant();
        Affine2D m;
        if (det == 0.0f || sz == 0.0f) {
            m.tx = -tx;
            m.ty = -ty;
            m.tz = -tz;
            return m;
        }
        m.a = d / det;
        m.b = -b / det;
        m.c = -c / det;
        m.d = a / det;
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        m.sz = 1.0f / sz;
        m.tz = -tz / sz;
        return m;
    }

    Vector3 Translation() const { return {tx, ty, tz}; }
    // Rotation of the x axis, counter-clockwise degrees in (-180, 180].
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
    // Scale as seen along the rotated axes; y turns negative when the placement mirrors.
    Vector3 LossyScale() const {
        const float sx = std::sqrt(a * a + b * b);
        const float det = Determinant();
        const float sy = sx == 0.0f ? std::sqrt(c * c + d * d) : det / sx;
        return {sx, sy, sz};
    }
};

}  // namespace engine
