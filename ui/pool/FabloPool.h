#pragma once

#include <concepts>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/pool/Pool.h"

namespace Kestrelwood::Common::Pool {

// A pool of scene objects copied from a template. Handed-back objects are switched off and parked under
// the pool's parent; taken ones move under the taker's parent with scale 1 and position 0 and are switched
// on. Only the first template is ever copied. An idle object destroyed meanwhile (its parent went with a
// scene) is skipped, not handed out.
class FabloPool : public Pool<engine::GameObject> {
public:
    FabloPool(engine::GameObject* prefab, int maxCapacity, engine::Transform* parent);
    FabloPool(const std::vector<engine::Ref<engine::GameObject>>& prefabList, int maxCapacity,
              engine::Transform* parent);

    // A missing or destroyed object is ignored; a component stands for its object.
    void Add(Item item) override;
    void Add(engine::Component* component);
    // Destroys the idle objects at once, then drops the list.
    void Dispose() override;

    // The object itself (T = GameObject) or its component T, on the object or, with shouldSearchChildren,
    // in its hierarchy; nullptr without one, though the object is still taken and placed.
    template <class T>
    T* Get(engine::Transform* newParent, bool shouldSearchChildren);

protected:
    Item CreateObject() override;

private:
    engine::GameObject* Take(engine::Transform* newParent);
    static void ReportMissing(const engine::GameObject& object, const char* type);

    std::vector<engine::Ref<engine::GameObject>> _prefabList;
    engine::Ref<engine::Transform> _parent;
};

template <class T>
T* FabloPool::Get(engine::Transform* newParent, bool shouldSearchChildren) {
    engine::GameObject* object = Take(newParent);
    if (!object) return nullptr;
    if constexpr (std::same_as<T, engine::GameObject>) {
        return object;
    } else {
        // Looked up once the object is on, so a reused object answers as a fresh copy does.
        T* result = shouldSearchChildren ? object->GetComponentInChildren<T>() : object->GetComponent<T>();
        if (!result) ReportMissing(*object, typeid(T).name());
        return result;
    }
}

}  // namespace Kestrelwood::Common::Pool
