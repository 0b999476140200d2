/*
 * Creates runner objects on demand and hands start and stop requests to the engine's component.
 */
#include "foundation/utilities/CoroutineService.h"

#include <utility>

#include "engine/core/GameObject.h"

CoroutineService* CoroutineService::GetGenericInstance() {
    if (!instance_) instance_ = GetNewInstance();
    return instance_.Get();
}

CoroutineService* CoroutineService::GetNewInstance() {
    auto* object = engine::GameObject::Create(kObjectName);
    return object ? object->AddComponent<CoroutineService>() : nullptr;
}

engine::Coroutine CoroutineService::StartCoroutine(engine::Routine routine) {
    // The base class is named because a plain call would enter this override again without end.
    return engine::Component::StartCoroutine(std::move(routine));
}

void CoroutineService::StopCoroutine(engine::Coroutine routine) { engine::Component::StopCoroutine(routine); }
