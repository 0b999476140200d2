/*
 * Picks one of two timed endings: a coroutine that hides the object, or a delayed destroy whose
 * target a subclass can change.
 */
#include "ui/scenery/AutoDestroyGameObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

void AutoDestroyGameObject::OnEnable() {
    if (shouldDisable) {
        StartCoroutine(DisableLater());
    } else {
        engine::Object::Destroy(ObjectToDestroy(), triggerTimer);
    }
}

engine::GameObject* AutoDestroyGameObject::ObjectToDestroy() const { return GetGameObject(); }

engine::Routine AutoDestroyGameObject::DisableLater() {
    co_await engine::Wait::Seconds(triggerTimer);
    // Hiding acts on the component's own object, whatever ObjectToDestroy returns.
    GetGameObject()->SetActive(false);
}
