/*
 * Contract for a pool of reusable game objects, with a typed lookup built on the plain request so
 * implementations supply only the latter.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace com::Merrowin::Poolsystem {

// The pool of menu buttons and copies as its callers hold it.
class ISimplePooler {
public:
    virtual ~ISimplePooler() = default;

    virtual int PoolCount() const = 0;
    virtual engine::GameObject* GetObject(bool active) = 0;
    // The copy is requested and set to the given state before the lookup, so null can also mean a
    // copy without a T.
    template <class T>
    T* GetObject(bool active) {
        engine::GameObject* object = GetObject(active);
        return object ? object->GetComponent<T>() : nullptr;
    }
    virtual void AddObject() = 0;
    virtual const std::vector<engine::Ref<engine::GameObject>>& GetAllObjects() const = 0;
    virtual void GetBackToPool(engine::GameObject* object) = 0;
    virtual void ReturnAllToPool() = 0;
    virtual std::vector<engine::GameObject*> GetActiveObjects() const = 0;
    virtual void DestroyPool() = 0;
};

}  // namespace com::Merrowin::Poolsystem
