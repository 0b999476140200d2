/*
 * Maintains the parent and child links and converts between local and world placement. Only local
 * position, angles and scale are stored; world values are computed on demand by walking up the
 * parents, so moving a parent moves its descendants with no update step. A transform sits either
 * in its parent's child list or, without a parent, among the world's roots, and relinking must
 * keep the two in step. World setters convert back through the current parent.
 */
#include "Transform.h"

#include <algorithm>

#include "GameObject.h"
#include "Log.h"
#include "World.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make walks up the parents endless, so it is refused before anything changes.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("cannot make '" + Name() + "' a child of itself or of its own child");
        return;
    }
    // World values are read while the old parent still applies; once parent_ changes they would be
    // computed through the new one.
    const Vector3 worldPosition = Position();
    const Vector3 worldEuler = EulerAngles();
    const Vector3 worldScale = LossyScale();
    GameObject* object = GetGameObject();
    World& world = GetWorld();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        world.RemoveRoot(object);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        world.AddRoot(object);
    }
    if (worldPositionStays) {
        // The setters now convert through the new parent. For scale, a world value of 6 under a
        // parent scale of 2 gives a local 3.
        SetPosition(worldPosition);
        SetEulerAngles(worldEuler);
        const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
        // A zero parent scale has no inverse: keep the local scale there.
        auto divide = [](float world, float parentAxis, float local) {
            return parentAxis == 0.0f ? local : world / parentAxis;
        };
        localScale_ = {divide(worldScale.x, parentScale.x, localScale_.x),
                       divide(worldScale.y, parentScale.y, localScale_.y),
                       divide(worldScale.z, parentScale.z, localScale_.z)};
    }
    object->RefreshActivation();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = GetWorld().RootObjects();
    auto it = std::find(roots.begin(), roots.end(), GetGameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& list = parent_->children_;
        std::erase(list, this);
        // Clamped after the removal, so the index counts the other siblings: with 3 children,
        // index 3 becomes 2, the end of the list.
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, this);
        return;
    }
    World& world = GetWorld();
    world.RemoveRoot(GetGameObject());
    world.AddRoot(GetGameObject(), std::max(index, 0));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->ChildCount() : static_cast<int>(GetWorld().RootObjects().size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        // For "a/b" this takes "a" and leaves "b" for the next round. The first child with a
        // matching name wins, and later namesakes are not tried if the rest of the path fails.
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this transform, which gives null rather than the transform
    // itself.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

void Transform::CopyLocalPlacement(const Transform& from) {
    localPosition_ = from.localPosition_;
    localEuler_ = from.localEuler_;
    localScale_ = from.localScale_;
}

Affine2D Transform::LocalMatrix() const { return Affine2D::TRS(localPosition_, localEuler_.z, localScale_); }

Affine2D Transform::LocalToWorldMatrix() const {
    Affine2D m = LocalMatrix();
    // Each parent's matrix is multiplied on the left, from nearest to root; the order matters,
    // since matrix products do not commute.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Vector3 Transform::EulerAngles() const {
    Vector3 sum = localEuler_;
    for (const Transform* p = parent_; p; p = p->parent_) sum += p->localEuler_;
    return sum;
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    // Angles add up along the chain: 90 degrees in the world under parents totalling 30 is stored
    // as 60.
    localEuler_ = parent_ ? degrees - parent_->EulerAngles() : degrees;
}

Vector3 Transform::LossyScale() const {
    Vector3 scale = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) scale = Vector3::Scale(scale, p->localScale_);
    return scale;
}

Vector3 Transform::Right() const {
    const Vector3 v = TransformVector({1, 0, 0});
    const float length = v.XY().Magnitude();
    // A zero scale collapses the axis, so the unrotated one is returned rather than dividing by
    // zero.
    return length == 0.0f ? Vector3{1, 0, 0} : Vector3{v.x / length, v.y / length, 0};
}

Vector3 Transform::Up() const {
    const Vector3 v = TransformVector({0, 1, 0});
    const float length = v.XY().Magnitude();
    return length == 0.0f ? Vector3{0, 1, 0} : Vector3{v.x / length, v.y / length, 0};
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
    if (inWorldSpace) {
        SetPosition(Position() + delta);
    } else {
        // Along the object's own axes, as many units as given (rotation only, not scale).
        SetPosition(Position() + Right() * delta.x + Up() * delta.y + Vector3{0, 0, delta.z});
    }
}

Bounds Transform::TransformBounds(const Bounds& local) const {
    const Affine2D m = LocalToWorldMatrix();
    const Vector3 lo = local.Min();
    const Vector3 hi = local.Max();
    // All four corners are needed: under rotation an extreme may come from any of them. A 2 by 2
    // box turned 45 degrees reaches about 1.41 from its centre on each axis.
    Bounds out(m.Point(lo), {});
    out.Encapsulate(m.Point(Vector3{hi.x, lo.y, lo.z}));
    out.Encapsulate(m.Point(Vector3{lo.x, hi.y, hi.z}));
    out.Encapsulate(m.Point(hi));
    return out;
}

}  // namespace engine
