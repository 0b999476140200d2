#pragma once

#include <memory>
#include <vector>

#include "Component.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

// Place in the hierarchy and in the world: the parent, the ordered children, and the local position,
// Euler angles (degrees) and scale. World placement composes 2D affine placements up the parents: only the
// rotation about z turns things (counter-clockwise), x and y angles are kept for the app but not drawn.
// World Euler angles are the sums of the local ones along the parents, so they round-trip exactly.
class Transform : public Component {
public:
    Transform() { SetReceivesFrameCalls(false); }
    // A copy takes the placement only: its place in a hierarchy is the copier's business.
    Transform(const Transform& other)
        : Component(other),
          localPosition_(other.localPosition_),
          localEuler_(other.localEuler_),
          localScale_(other.localScale_) {
        SetReceivesFrameCalls(false);
    }
    Transform& operator=(const Transform&) = delete;

    Transform* Parent() const { return parent_; }
    // Re-parents (nullptr: to the root of the object's scene), appending as the last child. With
    // worldPositionStays the object keeps its world position, rotation and scale; otherwise its local ones.
    // Virtual so that layout transforms can keep their children's placement across the move.
    virtual void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Find(std::string_view childName) const;  // a direct child by name, or a path "a/b"

    // Local placement, relative to the parent.
    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    const Vector3& LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const Vector3& degrees) { localEuler_ = degrees; }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }
    // Copies local position, rotation and scale (the object copier's hook; layout transforms add their own).
    virtual void CopyLocalPlacement(const Transform& from);
    // A fresh transform of this one's own type (the object copier gives a copy the source's kind).
    virtual std::unique_ptr<Transform> NewOfSameType() const { return std::make_unique<Transform>(); }

    // World placement.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    // World scale along the object's own axes (not exact under skew from rotated, non-uniform parents).
    Vector3 LossyScale() const;

    Affine2D LocalMatrix() const;
    Affine2D LocalToWorldMatrix() const;
    Affine2D WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& local) const { return LocalToWorldMatrix().Point(local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return WorldToLocalMatrix().Point(world); }
    Vector3 TransformVector(const Vector3& local) const { return LocalToWorldMatrix().Vector(local); }
    Vector3 InverseTransformVector(const Vector3& world) const { return WorldToLocalMatrix().Vector(world); }
    // Unit axes in world space.
    Vector3 Right() const;
    Vector3 Up() const;

    void Translate(const Vector3& delta, bool inWorldSpace = false);
    void RotateZ(float degrees) { localEuler_.z += degrees; }

    // The world-space box holding a box given in this object's local space (renderer and collider bounds).
    Bounds TransformBounds(const Bounds& local) const;

private:
    friend class GameObject;
    friend class World;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
