/*
 * Hands out copies of object templates per integer key and takes them back by switching them off.
 * The active flag is the sole mark of use: GetObject returns a copy still inactive, so asking
 * again for the same key before activating it yields the same object.
 */
#include "foundation/utilities/DictionaryPool.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

DictionaryPool::DictionaryPool(engine::GameObject* prefab, engine::Transform* parent) : prefab_(prefab) {
    if (parent) parent_ = parent;
}

engine::GameObject* DictionaryPool::GetObject(int key, engine::GameObject* prefab) {
    auto& list = collection[key];
    for (const auto& pooled : list) {
        if (pooled && !pooled->ActiveSelf()) return pooled.Get();
    }
    return Create(list, prefab);
}

engine::GameObject* DictionaryPool::Create(engine::GameObject* prefab) {
    engine::GameObject* original = prefab ? prefab : prefab_.Get();
    if (!original) {
        engine::Log::Error("[pool] no object template to copy");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original);
    if (!copy) return nullptr;
    copy->SetActive(false);
    if (parent_) copy->GetTransform()->SetParent(parent_.Get());
    return copy;
}

// Only copies listed here can be found by GetObject or switched off by ReturnAllToPool; one made
// through the other Create belongs to no key.
engine::GameObject* DictionaryPool::Create(std::vector<engine::Ref<engine::GameObject>>& list,
                                           engine::GameObject* prefab) {
    engine::GameObject* copy = Create(prefab);
    if (copy) list.emplace_back(copy);
    return copy;
}

void DictionaryPool::GetBackToPool(engine::GameObject* go) {
    if (!go) return;
    if (parent_) go->GetTransform()->SetParent(parent_.Get());
    go->SetActive(false);
}

// Unlike GetBackToPool, this leaves each copy under its current parent.
void DictionaryPool::ReturnAllToPool() {
    for (auto& [key, list] : collection) {
        for (const auto& pooled : list) {
            if (pooled) pooled->SetActive(false);
        }
    }
}
