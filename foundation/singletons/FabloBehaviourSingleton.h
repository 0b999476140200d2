#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

// A scene object's own singleton: the component placed in the scene registers itself when it is created
// and unregisters when it is destroyed. Instance never finds or creates; a second component of the type
// only logs and stays unregistered.
template <class T>
class FabloBehaviourSingleton : public engine::Component {
public:
    static T* Instance() { return instance_.Get(); }
    static bool IsValid() { return static_cast<bool>(instance_); }

protected:
    virtual void AwakeChild() {}
    virtual void OnDestroyChild() {}

    void Awake() override {
        T* first = engine::GameObject::FindObjectOfType<T>();
        if (static_cast<engine::Component*>(first) != this) {
            engine::Log::AppError("Instance already exists.");
            return;
        }
        instance_ = first;
        AwakeChild();
    }
    void OnDestroy() override {
        OnDestroyChild();
        instance_ = nullptr;
    }

private:
    static inline engine::Ref<T> instance_;
};
