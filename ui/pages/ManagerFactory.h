#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace Kestrelwood::Common {

// A cache of scene components ("managers") by type, emptied by Refresh after each scene load once the main
// menu was entered. Entries are weak handles: one whose object has gone is searched for again rather than
// handed out.
class ManagerFactory {
public:
    // The cached component of type T, else the first loaded, active one (then cached); nullptr when there is
    // none, and a miss caches nothing.
    template <class T>
    static T* Get() {
        auto it = managers_.find(typeid(T));
        if (it != managers_.end()) {
            if (auto* cached = dynamic_cast<T*>(it->second.Get())) return cached;
            managers_.erase(it);
        }
        T* found = engine::GameObject::FindObjectOfType<T>();
        if (found) managers_.insert_or_assign(std::type_index(typeid(T)), engine::Ref<engine::Component>(found));
        return found;
    }

    static void Refresh() { managers_.clear(); }
    static std::size_t Count() { return managers_.size(); }

private:
    static inline std::unordered_map<std::type_index, engine::Ref<engine::Component>> managers_;
    // Handles into one run's scenes.
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(managers_);
};

}  // namespace Kestrelwood::Common
