/*
 * Keeps copies in a vector and uses each copy's own active flag as the only record of whether it
 * is in use. Requests scan for a switched-off copy and fall back to instantiating one; returns put
 * the copy back under the parent and switch it off. Storage is optional, so a pool that never had
 * any differs from an emptied one.
 */
#include "activity_framework/inventory/SimplePooler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace com::Merrowin::Poolsystem {

namespace {
const std::vector<engine::Ref<engine::GameObject>> kNoStorage;
}  // namespace

SimplePooler::SimplePooler(engine::GameObject* poolTemplate, int size, engine::GameObject* poolParent)
    : parent(poolParent), poolSize(size > 0 ? size : 1), template_(poolTemplate), storage_(std::in_place) {
    if (!poolTemplate || !poolParent) {
        engine::Log::Error("SimplePooler: the template or the parent is missing; the pool stays empty");
        return;
    }
    for (int n = 0; n < poolSize; ++n) {
        AddObject();
        // Copies must start switched off, or GetObject would take them as in use and grow the
        // pool.
        if (engine::GameObject* copy = storage_->back().Get()) copy->SetActive(false);
    }
}

// -1 means no storage yet; 0 means storage without entries, as after DestroyPool.
int SimplePooler::PoolCount() const { return storage_ ? static_cast<int>(storage_->size()) : -1; }

engine::GameObject* SimplePooler::GetObject(bool active) {
    if (!storage_) storage_.emplace();
    engine::GameObject* found = nullptr;
    for (const auto& copy : *storage_) {
        if (copy && !copy->ActiveSelf()) {
            found = copy.Get();
            break;
        }
    }
    if (!found) {
        AddObject();
        found = storage_->empty() ? nullptr : storage_->back().Get();
    }
    // With active false the copy still counts as free: a second request before the caller switches
    // it on returns the same copy.
    if (found) found->SetActive(active);
    return found;
}

void SimplePooler::AddObject() {
    engine::GameObject* source = template_.Get();
    engine::GameObject* under = parent.Get();
    if (!source || !under) return;
    if (!storage_) storage_.emplace();
    storage_->push_back(engine::Instantiate(source, under->GetTransform(), false));
}

const std::vector<engine::Ref<engine::GameObject>>& SimplePooler::GetAllObjects() const {
    return storage_ ? *storage_ : kNoStorage;
}

void SimplePooler::GetBackToPool(engine::GameObject* object) {
    if (!object) return;
    // A caller may have moved the copy elsewhere; without a parent it is only switched off where
    // it is.
    if (engine::GameObject* under = parent.Get()) object->GetTransform()->SetParent(under->GetTransform(), false);
    object->SetActive(false);
}

void SimplePooler::ReturnAllToPool() {
    if (!storage_) return;
    for (const auto& copy : *storage_) GetBackToPool(copy.Get());
}

std::vector<engine::GameObject*> SimplePooler::GetActiveObjects() const {
    std::vector<engine::GameObject*> active;
    if (!storage_) return active;
    for (const auto& copy : *storage_) {
        if (copy && copy->ActiveSelf()) active.push_back(copy.Get());
    }
    return active;
}

void SimplePooler::DestroyPool() {
    if (!storage_) return;
    for (const auto& copy : *storage_) {
        if (engine::GameObject* object = copy.Get()) engine::Object::DestroyImmediate(object);
    }
    // Template and parent are kept, so the next GetObject can fill the pool again.
    storage_->clear();
}

}  // namespace com::Merrowin::Poolsystem
