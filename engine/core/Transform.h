#pragma once

#include <vector>

#include "Component.h"

namespace engine {

// Place in the hierarchy: the parent and the ordered children of an object. Every object has one, first
// among its components.
class Transform : public Component {
public:
    Transform() { SetReceivesFrameCalls(false); }

    Transform* Parent() const { return parent_; }
    // Re-parents (nullptr: to the root of the object's scene), appending as the last child.
    void SetParent(Transform* parent, bool worldPositionStays = true);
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

private:
    friend class GameObject;
    friend class World;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
