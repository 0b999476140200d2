/*
 * Hands out copies of a scene template and takes them back for reuse. Taking goes through the base
 * Get, which pops an idle object or falls back to CreateObject, and then Take places it. Add
 * undoes this by switching the object off, parking it and pushing it on the idle list.
 */
#include "ui/pool/FabloPool.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

namespace Kestrelwood::Common::Pool {

FabloPool::FabloPool(engine::GameObject* prefab, int maxCapacity, engine::Transform* parent)
    : Pool(maxCapacity), _prefabList{engine::Ref<engine::GameObject>(prefab)}, _parent(parent) {}

FabloPool::FabloPool(const std::vector<engine::Ref<engine::GameObject>>& prefabList, int maxCapacity,
                     engine::Transform* parent)
    : Pool(maxCapacity), _prefabList(prefabList), _parent(parent) {}

void FabloPool::Add(Item item) {
    engine::GameObject* object = item.Get();
    // Already idle here: it is parked, and a second entry would hand it to two takers.
    if (!object || Holds(item)) return;
    object->SetActive(false);
    object->GetTransform()->SetParent(_parent.Get(), true);
    Pool::Add(std::move(item));
}

void FabloPool::Add(engine::Component* component) {
    if (!component) return;
    Add(Item(component->GetGameObject()));
}

void FabloPool::Dispose() {
    if (_pool) {
        // The idle list holds weak handles, so dropping it alone would leave the objects in the
        // scene.
        for (const Item& item : *_pool) {
            if (engine::GameObject* object = item.Get()) {
                engine::Object::DestroyImmediate(object);
                engine::Log::AppError("the dispose is calling");
            }
        }
    }
    Pool::Dispose();
}

FabloPool::Item FabloPool::CreateObject() {
    const engine::GameObject* prefab = _prefabList.empty() ? nullptr : _prefabList.front().Get();
    if (!prefab) {
        engine::Log::Error("FabloPool: no template to make an object from");
        // An empty item travels through the base Get to Take, which then returns nullptr.
        return {};
    }
    return engine::Instantiate(prefab);
}

engine::GameObject* FabloPool::Take(engine::Transform* newParent) {
    engine::GameObject* object = Pool::Get().Get();
    if (!object) return nullptr;
    engine::Transform* transform = object->GetTransform();
    transform->SetParent(newParent, true);
    transform->SetLocalScale(engine::Vector3::One());
    transform->SetLocalPosition(engine::Vector3::Zero());
    // Switched on last, so the object is already under its new parent and in place when it becomes
    // active.
    object->SetActive(true);
    return object;
}

void FabloPool::ReportMissing(const engine::GameObject& object, const char* type) {
    engine::Log::Warning("FabloPool: \"" + object.Name() + "\" has no component " + type);
}

}  // namespace Kestrelwood::Common::Pool
