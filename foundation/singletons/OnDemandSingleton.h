#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/singletons/TypeName.h"

// Singleton created on demand (never looked up), kept across scene loads. A later component of the type
// removes only itself; its object and the object's other components stay. MBSingleton and Singletond
// behave alike; the tag gives each its own slot.
template <class T, class Tag>
class OnDemandSingleton : public engine::Component {
public:
    static T* instance() {
        if (!instance_) {
            engine::GameObject* object = engine::GameObject::Create(TypeName::Full<T>());
            if (!object) return nullptr;
            T* made = object->AddComponent<T>();
            if (!instance_) instance_ = made;
        }
        return instance_.Get();
    }

protected:
    void Awake() override {
        if (instance_) {
            engine::Object::Destroy(this);
            return;
        }
        instance_ = static_cast<T*>(this);
        engine::Object::DontDestroyOnLoad(GetGameObject());
    }

private:
    static inline engine::Ref<T> instance_;
};

struct MBSingletonTag {};
struct SingletondTag {};
template <class T>
using MBSingleton = OnDemandSingleton<T, MBSingletonTag>;
template <class T>
using Singletond = OnDemandSingleton<T, SingletondTag>;
