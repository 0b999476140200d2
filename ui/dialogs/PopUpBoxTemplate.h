#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The template "PopUpBox": the global dialog's look, a dimmed screen under a rounded panel with the text
// (or the picture) and the OK, Yes, No and Close buttons, each wired to its UIPopupBox operation.
class PopUpBoxTemplate {
public:
    static constexpr const char* kPath = "PopUpBox";

    static engine::GameObject* Build(engine::Transform* parent);
};
