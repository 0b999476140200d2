#include "Transform.h"

#include <algorithm>

#include "GameObject.h"
#include "Log.h"
#include "World.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool /*worldPositionStays*/) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("cannot make '" + Name() + "' a child of itself or of its own child");
        return;
    }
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
    return const_cast<Transform*>(current == this ? nullptr : current);
}

}  // namespace engine
