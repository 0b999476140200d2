#pragma once

// Event dispatch to handler interfaces on objects.
//
// A handler is any component that also derives from one of the I...Handler interfaces. Execute sends the
// event to every active and enabled handler on one object, in component order. ExecuteHierarchy bubbles:
// it walks from the object up its parents to the nearest one that has such a handler and sends it there.
// Handlers may destroy objects or change the hierarchy while an event runs; what is gone is skipped.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const GameObject* object) {
        if (!object) return false;
        for (Handler* handler : object->GetComponents<Handler>()) {
            if (IsLive(handler)) return true;
        }
        return false;
    }

    // The nearest object from `root` upwards that handles the event, or nullptr.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->GetTransform() : nullptr; t; t = t->Parent()) {
            if (CanHandle<Handler>(t->GetGameObject())) return t->GetGameObject();
        }
        return nullptr;
    }

    // Sends to every handler on `target`; true when there was one.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (!target) return false;
        std::vector<Ref<Component>> handlers;
        for (Handler* handler : target->GetComponents<Handler>()) {
            if (IsLive(handler)) handlers.emplace_back(dynamic_cast<Component*>(handler));
        }
        for (const auto& ref : handlers) {
            Component* component = ref.Get();
            if (!component || !component->IsActiveAndEnabled()) continue;
            (dynamic_cast<Handler*>(component)->*method)(data);
        }
        return !handlers.empty();
    }

    // Bubbles from `root` to the nearest handler; returns the object that took the event, or nullptr (also
    // when a handler destroyed it at once).
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
        GameObject* target = GetEventHandler<Handler>(root);
        if (!target) return nullptr;
        const Ref<GameObject> taken(target);
        Execute<Handler>(target, data, method);
        return taken.Get();
    }

private:
    template <class Handler>
    static bool IsLive(Handler* handler) {
        auto* component = dynamic_cast<Component*>(handler);
        return component && component->IsActiveAndEnabled();
    }
};

}  // namespace engine
