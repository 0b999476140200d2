#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The Merrowin edition's page hub, for the menu scene to place: the main page with a tile per category
// and the level bar, the five category pages with their game buttons, and the hub's managers. Every page
// starts closed; MenuManager opens the main page when the scene has loaded.
class CategoryHubTemplate {
public:
    static constexpr const char* kTemplatePath = "CategoryHub/CategoryHub";
    static engine::GameObject* Build(engine::Transform* parent);
};
