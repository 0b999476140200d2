#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The named popups' templates, drawn with the art kit: a rounded panel with a message and its buttons,
// each button wired to its popup's handler. Register adds them all to the template registry.
class PopupTemplates {
public:
    static void Register();

    static engine::GameObject* BuildQuit(engine::Transform* parent);
    static engine::GameObject* BuildDecorate(engine::Transform* parent);
    static engine::GameObject* BuildPlayTutorial(engine::Transform* parent);
    static engine::GameObject* BuildPermission(engine::Transform* parent);
    static engine::GameObject* BuildPromoApps(engine::Transform* parent);
    static engine::GameObject* BuildResultScreen(engine::Transform* parent);
};
