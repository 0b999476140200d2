#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "GameObject.h"

namespace engine {

class Component;
class Transform;

// Copies of live objects: the whole hierarchy with every component's fields. Refs inside the copy that
// point into the original are remapped to the copies (also those captured in handlers); Refs to anything
// else keep their target. The copy is built inactive and activated once it is whole, so its Awake and
// OnEnable see complete fields and a complete hierarchy. A component type without a copy constructor is
// left out of the copy with a log line.
//
// Placement: with a parent, `worldPositionStays` false keeps the original's local placement under the new
// parent, true keeps its world placement. Without a parent the copy is a root of the active scene at the
// original's world placement.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

// Copies the component's object and answers the matching component of the copy.
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays);
template <class T>
requires std::derived_from<T, Component> T* Instantiate(const T* original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    return static_cast<T*>(InstantiateComponent(original, parent, worldPositionStays));
}

// Builds an object with a builder that makes (and activates) its root under the parent it is given;
// used for templates. `what` names it in log lines.
using ObjectBuilder = std::function<GameObject*(Transform* parent)>;
GameObject* InstantiateFromBuilder(const ObjectBuilder& build, Transform* parent, bool worldPositionStays,
                                   std::string_view what);

}  // namespace engine
