/*
 * Joins two routes to one kept instance: Instance finds or creates the object and stores it, while
 * Awake works from a flag and never sets the stored reference. An object placed in a scene
 * therefore claims the flag when it wakes, but is stored and kept across loads only from the first
 * Instance call.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldFlag.h"
#include "engine/scene/SceneManager.h"
#include "foundation/singletons/TypeName.h"

// Singleton base kept across scene loads once its accessor has found or created it; later objects of the
// type destroy themselves on creation. OnLevelLoaded runs after every scene load while subscribed.
template <class T>
class GenericDontDestroyOnLoad : public engine::Component {
public:
    static T* Instance() {
        T* instance = instance_.Get();
        if (!instance) {
            instance = engine::GameObject::FindObjectOfType<T>();
            if (!instance) {
                engine::GameObject* object = engine::GameObject::Create("");
                if (!object) return nullptr;
                // Awake runs inside this call, before the reference is stored and the object
                // named, so a derived Awake sees neither.
                instance = object->AddComponent<T>();
                object->SetName(TypeName::Simple<T>());
                // Awake has already set this for persistent types; for others it returns early,
                // and this line sets it.
                isSpawnedAlready_ = true;
            }
            instance_ = instance;
        }
        // Repeated on every access, so an instance handed in through SetInstance is kept as well.
        engine::Object::DontDestroyOnLoad(instance->GetGameObject());
        return instance;
    }
    static void SetInstance(T* instance) { instance_ = instance; }
    static bool HasInstance() { return static_cast<bool>(instance_); }
    // Also true before the first access, not only after a destruction.
    static bool IsDestroyed() { return !instance_; }

protected:
    virtual bool IsPersistant() const { return true; }
    virtual void OnLevelLoaded(engine::Scene /*scene*/) {}

    void Awake() override {
        // A type that answers false skips both the duplicate check and the subscription, so its
        // OnLevelLoaded is not called.
        if (!IsPersistant()) return;
        if (isSpawnedAlready_) {
            engine::Log::AppInfo("Deleting duplicate - " + std::to_string(GetGameObject()->GetInstanceID()) + " " +
                                 GetGameObject()->Name());
            engine::Object::Destroy(GetGameObject());
        }
        isSpawnedAlready_ = true;
        if (auto* scenes = engine::SceneManager::Current()) {
            subscription_ = scenes->SceneLoaded().Add(
                [self = engine::Ref<GenericDontDestroyOnLoad>(this)](engine::Scene scene, engine::LoadSceneMode) {
                    if (self) self->OnLevelLoaded(scene);
                });
        }
    }
    // A derived class that overrides this must call it, or its handler stays subscribed.
    void OnDestroy() override {
        if (auto* scenes = engine::SceneManager::Current()) scenes->SceneLoaded().Remove(subscription_);
    }
    // The run is over: a later run in the same process starts without an instance.
    void OnApplicationQuit() override {
        instance_ = nullptr;
        isSpawnedAlready_ = false;
    }

private:
    static inline engine::Ref<T> instance_;
    static inline engine::WorldFlag isSpawnedAlready_;
    engine::HandlerKey subscription_;
};
