#pragma once

#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldFlag.h"
#include "foundation/singletons/TypeName.h"

// Lock-guarded singleton, found or created on first access and kept across scene loads. Once the app quits
// or any object of the type is destroyed, the accessor answers empty for the rest of the run (its world).
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (shuttingDown_) {
            engine::Log::AppWarning("[Singleton] Instance '" + TypeName::Full<T>() +
                                    "' already destroyed. Returning null.");
            return nullptr;
        }
        std::lock_guard lock(mutex_);
        if (!instance_) {
            instance_ = engine::GameObject::FindObjectOfType<T>();
            if (!instance_) {
                engine::GameObject* object = engine::GameObject::Create("");
                if (!object) return nullptr;
                instance_ = object->AddComponent<T>();
                object->SetName(TypeName::Full<T>() + " (Singleton)");
                engine::Object::DontDestroyOnLoad(object);
            }
        }
        return instance_.Get();
    }

protected:
    void OnApplicationQuit() override { shuttingDown_ = true; }
    void OnDestroy() override { shuttingDown_ = true; }

private:
    static inline engine::WorldFlag shuttingDown_;
    static inline std::mutex mutex_;
    static inline engine::Ref<T> instance_;
};
