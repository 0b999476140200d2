#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldFlag.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/singletons/TypeName.h"
#include "ui/panels/UIPanel.h"

// Base of the app-wide overlays (dialog, toast, loaders): a panel made once from its template in the
// app's resources, under a named container kept across scene loads, and alive for the whole run.
//
// T names its place:
//   static constexpr const char* kContainerName;   the container object ("PopUpContainer")
//   static constexpr const char* kTemplatePath;    the template's resource path ("PopUpBox")
// and may add:
//   static constexpr const char* kDuplicateLog;    logged when a second one destroys itself
//   static constexpr bool kPlaceOnlyWhenMade;      a found instance stays where it is
//   static constexpr bool kKeepInstanceOnQuit;     the instance survives OnApplicationQuit
//   int CriticalLayerSortingOrder;                 the sorting order of its canvas
template <class T>
class OverlaySingleton : public UIPanel {
public:
    static inline engine::WorldFlag IsSpawnedAlready;

    static T* Instance() {
        T* instance = instance_.Get();
        if (!instance) instance = engine::GameObject::FindObjectOfType<T>(true);
        engine::GameObject* container = Container();
        if (!instance) {
            if (!container) return nullptr;
            // No live one exists, so the one made now is no duplicate.
            IsSpawnedAlready = false;
            instance = Make(container);
            if (!instance) return nullptr;
        } else if (container && !PlaceOnlyWhenMade() &&
                   instance->GetTransform()->Parent() != container->GetTransform()) {
            instance->GetTransform()->SetParent(container->GetTransform());
        }
        instance_ = instance;
        IsSpawnedAlready = true;
        return instance;
    }

    static engine::GameObject* Container() {
        auto* scenes = engine::SceneManager::Current();
        return scenes ? scenes->FindOrCreateContainer(T::kContainerName, true) : nullptr;
    }

protected:
    void Awake() override {
        if (IsSpawnedAlready) {
            if constexpr (requires { T::kDuplicateLog; }) engine::Log::AppInfo(T::kDuplicateLog);
            engine::Object::Destroy(GetGameObject());
        }
        IsSpawnedAlready = true;
        if constexpr (requires(T & t) { t.CriticalLayerSortingOrder; }) {
            // Its own canvas: overlays may share a container, so the panel's root-canvas lookup could
            // find a neighbour's.
            if (auto* canvas = GetGameObject()->template GetComponentInChildren<engine::Canvas>(true)) {
                canvas->SetSortingOrder(static_cast<T*>(this)->CriticalLayerSortingOrder);
            }
        }
        UIPanel::Awake();
    }

    void OnDestroy() override {
        if (!IsSpawnedAlready && instance_.Get() == this) instance_ = nullptr;
    }

    void OnApplicationQuit() override {
        if constexpr (requires { T::kKeepInstanceOnQuit; }) {
            if (T::kKeepInstanceOnQuit) return;
        }
        instance_ = nullptr;
    }

private:
    static constexpr bool PlaceOnlyWhenMade() {
        if constexpr (requires { T::kPlaceOnlyWhenMade; }) {
            return T::kPlaceOnlyWhenMade;
        } else {
            return false;
        }
    }

    static T* Make(engine::GameObject* container) {
        T* made = nullptr;
        if (auto original = engine::TemplateRegistry::Find(T::kTemplatePath)) {
            if (engine::GameObject* object = original->Instantiate(container->GetTransform())) {
                made = object->GetComponent<T>();
                if (!made) made = object->template GetComponentInChildren<T>(true);
                if (!made)
                    engine::Log::Error(std::string("overlay template \"") + T::kTemplatePath + "\" holds no " +
                                       TypeName::Simple<T>());
            }
        } else {
            engine::Log::Error(std::string("overlay template \"") + T::kTemplatePath +
                               "\" is not registered; making a bare " + TypeName::Simple<T>());
            made = MakeBare(container);
        }
        if (made) made->GetGameObject()->SetName(TypeName::Simple<T>());
        return made;
    }

    // Without its template the overlay has nothing to show, so it does not show itself.
    static T* MakeBare(engine::GameObject* container) {
        engine::GameObject* object =
            engine::RectTransform::CreateObject(TypeName::Simple<T>(), container->GetTransform(), false);
        if (!object) return nullptr;
        object->AddComponent<engine::Canvas>();
        T* made = object->AddComponent<T>();
        made->isActiveOnStart = false;
        object->SetActive(true);
        return made;
    }

    static inline engine::Ref<T> instance_;
};
