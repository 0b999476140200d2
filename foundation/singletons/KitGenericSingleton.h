#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/singletons/TypeName.h"

// The kit's plain generic singleton. (Its namespace is SingletonKit: a namespace named Singleton would clash
// with the Singleton base.) Found or created on first access; a later object of the type destroys itself.
namespace SingletonKit {

template <class T>
class GenericSingleton : public engine::Component {
public:
    bool dontDestroyOnLoad = false;

    static T* Instance() {
        if (!instance_) {
            instance_ = engine::GameObject::FindObjectOfType<T>();
            if (!instance_) {
                engine::GameObject* object = engine::GameObject::Create(TypeName::Simple<T>());
                if (!object) return nullptr;
                instance_ = object->AddComponent<T>();
            }
        }
        return instance_.Get();
    }

protected:
    void Awake() override {
        if (instance_) {
            engine::Object::Destroy(GetGameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        if (dontDestroyOnLoad) engine::Object::DontDestroyOnLoad(GetGameObject());
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace SingletonKit
