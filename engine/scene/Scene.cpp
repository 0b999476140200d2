/*
 * Lists a scene's roots by comparing each root's scene handle in the current world with handle_;
 * an invalid scene, or no world, gives an empty list.
 */
#include "Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    World* world = World::Current();
    if (!world || !valid_) return roots;
    for (GameObject* root : world->RootObjects()) {
        if (root->SceneHandle() == handle_) roots.push_back(root);
    }
    return roots;
}

}  // namespace engine
