#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldFlag.h"
#include "foundation/singletons/TypeName.h"

namespace Toyhouse::Pool::Singleton {

// Singleton of the pool kit: found or created on first access; a later object of the type destroys its
// whole object unless it is the instance's own. `dontDestroyOnLoad` is set in the scene.
template <class T>
class GenericSingleton : public engine::Component {
public:
    bool dontDestroyOnLoad = false;

    static T* Instance() {
        // A stored reference to a destroyed object still counts as stored here, so no second lookup.
        if (!stored_) {
            instance_ = engine::GameObject::FindObjectOfType<T>();
            stored_ = true;
        }
        if (!instance_) {
            engine::GameObject* object = engine::GameObject::Create(TypeName::Simple<T>());
            if (!object) return nullptr;
            instance_ = object->AddComponent<T>();
        }
        return instance_.Get();
    }

protected:
    void Awake() override {
        engine::Log::AppInfo("GenericSingleton created on " + GetGameObject()->Name());
        if (!instance_) {
            instance_ = engine::GameObject::FindObjectOfType<T>();
            stored_ = true;
            if (dontDestroyOnLoad) engine::Object::DontDestroyOnLoad(GetGameObject());
        } else if (instance_->GetGameObject() != GetGameObject()) {
            engine::Object::Destroy(GetGameObject());
        }
    }

private:
    static inline engine::Ref<T> instance_;
    static inline engine::WorldFlag stored_;
};

}  // namespace Toyhouse::Pool::Singleton
