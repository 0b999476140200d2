#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/utilities/IDictionaryPool.h"

// Copies of object templates, grouped by an integer key and reused: a key hands out its first inactive
// copy, else one more. Copies are kept inactive (under the parent, when there is one) until the caller
// activates them; destroyed copies count as absent.
class DictionaryPool : public IDictionaryPool {
public:
    DictionaryPool() = default;
    DictionaryPool(engine::GameObject* prefab, engine::Transform* parent);

    // nullptr, with a log line, when neither the given nor the default template is there.
    engine::GameObject* GetObject(int key, engine::GameObject* prefab = nullptr) override;
    void GetBackToPool(engine::GameObject* go) override;
    void ReturnAllToPool() override;

    engine::GameObject* Create(engine::GameObject* prefab = nullptr);
    engine::GameObject* Create(std::vector<engine::Ref<engine::GameObject>>& list,
                               engine::GameObject* prefab = nullptr);

    std::map<int, std::vector<engine::Ref<engine::GameObject>>> collection;

private:
    engine::Ref<engine::Transform> parent_;
    engine::Ref<engine::GameObject> prefab_;
};
