#pragma once

#include <optional>
#include <vector>

#include "activity_framework/inventory/ISimplePooler.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace com::Merrowin::Poolsystem {

// A growing pool of copies of one template under one parent: a request takes the first copy that is
// itself switched off, and makes a new one when every copy is in use. Only DestroyPool shrinks it.
class SimplePooler : public ISimplePooler {
public:
    // An empty pool without storage.
    SimplePooler() = default;
    // `poolSize` copies (at least one), each switched off.
    SimplePooler(engine::GameObject* poolTemplate, int poolSize, engine::GameObject* poolParent);

    int PoolCount() const override;
    engine::GameObject* GetObject(bool active) override;
    using ISimplePooler::GetObject;
    void AddObject() override;
    const std::vector<engine::Ref<engine::GameObject>>& GetAllObjects() const override;
    void GetBackToPool(engine::GameObject* object) override;
    void ReturnAllToPool() override;
    std::vector<engine::GameObject*> GetActiveObjects() const override;
    void DestroyPool() override;

    engine::Ref<engine::GameObject> parent;
    int poolSize = 0;
    engine::Ref<engine::GameObject> template_;

private:
    std::optional<std::vector<engine::Ref<engine::GameObject>>> storage_;
};

}  // namespace com::Merrowin::Poolsystem
