#pragma once

#include <cstdint>
#include <string>

#include "ObjectRegistry.h"

namespace engine {

// Base of everything a handle can point at (objects and components): a unique instance id and a registry
// key that goes stale when the object dies.
class Object {
public:
    Object();
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    std::int32_t GetInstanceID() const { return instanceId_; }
    ObjectRegistry::Key RegistryKey() const { return key_; }

    // Destroy at the end of the current frame (or after `delay` seconds of scaled time).
    static void Destroy(Object* object, double delay = 0.0);
    // Destroy now, running the disable and destroy hooks before returning.
    static void DestroyImmediate(Object* object);
    // Keeps a root object (a component counts as its object) and its hierarchy across scene loads; see
    // GameObject::KeepAcrossLoads.
    static void DontDestroyOnLoad(Object* object);

protected:
    // Copies make a fresh identity: a new instance id and registry key, never the original's.
    Object(const Object& other);

    virtual void DestroyNow() = 0;
    virtual void ScheduleDestroy(double delay) = 0;

private:
    std::int32_t instanceId_;
    ObjectRegistry::Key key_;
};

}  // namespace engine
