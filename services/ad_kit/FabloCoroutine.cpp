/*
 * Creates runners on kept scene objects and forwards the service interfaces' routine calls to the
 * engine component. GenericInsance keeps one shared runner in a Ref and gets it through
 * GetInstance.
 */
#include "services/ad_kit/FabloCoroutine.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace brm::coroutines {

FabloCoroutine* FabloCoroutine::GenericInsance() {
    if (!genericInsance) genericInsance = GetInstance(GENERIC);
    return genericInsance.Get();
}

// Makes a new object on each call, without looking for one of that name. Null without a current
// world, so the generic slot stays empty and the next request tries again.
FabloCoroutine* FabloCoroutine::GetInstance(const std::string& name) {
    if (!engine::World::Current()) return nullptr;
    auto* object = engine::GameObject::Create(name);
    object->KeepAcrossLoads();
    return object->AddComponent<FabloCoroutine>();
}

engine::Coroutine FabloCoroutine::StartCoroutine(engine::Routine routine) {
    return engine::Component::StartCoroutine(std::move(routine));
}

void FabloCoroutine::StopCoroutine(engine::Coroutine routine) { engine::Component::StopCoroutine(routine); }

void FabloCoroutine::StopAllCoroutines() { engine::Component::StopAllCoroutines(); }

void FabloCoroutine::Destroy() { engine::Object::Destroy(GetGameObject()); }

}  // namespace brm::coroutines
