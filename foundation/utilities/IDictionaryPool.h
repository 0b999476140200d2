#pragma once

namespace engine {
class GameObject;
}

// A pool of scene objects grouped by an integer key.
class IDictionaryPool {
public:
    virtual ~IDictionaryPool() = default;
    virtual engine::GameObject* GetObject(int key, engine::GameObject* prefab = nullptr) = 0;
    virtual void GetBackToPool(engine::GameObject* go) = 0;
    virtual void ReturnAllToPool() = 0;
};
