/*
 * Looks up a named container object or makes it, and holds a reference per accessor so that later
 * calls skip the search by name.
 */
#include "foundation/singletons/SingletonContainers.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/singletons/DontDestroyOnLoad.h"

engine::GameObject* SingletonContainers::FindOrCreate(std::string_view name, bool keepAcrossLoads) {
    engine::GameObject* found = engine::GameObject::Find(name);
    if (found) return found;
    engine::GameObject* made = engine::GameObject::Create(std::string(name));
    // An object found by name is returned as it is; the component that keeps it across loads goes
    // on a new one.
    if (made && keepAcrossLoads) made->AddComponent<DontDestroyOnLoad>();
    return made;
}

engine::GameObject* SingletonContainers::Persistant() {
    static engine::Ref<engine::GameObject> cached;
    if (!cached) cached = FindOrCreate(kPersistant, true);
    return cached.Get();
}

engine::GameObject* SingletonContainers::NonPersistant() {
    static engine::Ref<engine::GameObject> cached;
    if (!cached) cached = FindOrCreate(kNonPersistant, false);
    return cached.Get();
}
