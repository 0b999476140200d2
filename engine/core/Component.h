#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Coroutine.h"
#include "Object.h"
#include "Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// A part of a game object with lifecycle hooks, routines and delayed calls.
//
// Hook order: Awake runs inside AddComponent (or at the object's first activation when it is inactive),
// OnEnable right after it; Start runs before the component's first Update, on a later frame; then Update,
// FixedUpdate (50 Hz, scaled time) and LateUpdate each frame; OnDisable when the component or its object
// stops being active; OnDestroy at the end of the frame it was destroyed in (only if Awake ran).
// Disabling a component stops its routines; its delayed calls go on until it is destroyed.
class Component : public Object {
public:
    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    World& GetWorld() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabledState_; }

    template <class T>
    T* GetComponent() const;

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    void Invoke(std::string name, double delay, std::function<void()> call);
    void InvokeRepeating(std::string name, double delay, double repeatRate, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;
    // A copy (made by Instantiate) takes the fields and the enabled flag, never the lifecycle state: it
    // belongs to no object yet and gets its own Awake, OnEnable and Start.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Components that never take frame calls (the transform, plain data holders) leave the update lists.
    void SetReceivesFrameCalls(bool receives) { receivesFrameCalls_ = receives; }

    void DestroyNow() override;
    void ScheduleDestroy(double delay) override;

private:
    friend class GameObject;
    friend class World;
    friend class ObjectCopy;

    // Makes a copy of a component of the dynamic type it was added as; nullptr when that type cannot be
    // copied. AddComponent records it.
    using Cloner = Component* (*)(const Component&);
    template <class T>
    static Component* CloneAs(const Component& source) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return new T(static_cast<const T&>(source));
        } else {
            return nullptr;
        }
    }

    // Brings the enabled state in line with the object's activity and the enabled flag, running Awake,
    // OnEnable or OnDisable as needed.
    void SyncActivation();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool receivesFrameCalls_ = true;
    long long enabledFrame_ = 0;
    int frameListIndex_ = -1;
    Cloner cloner_ = nullptr;
};

}  // namespace engine

#include "GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace engine
