#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The template "Toast": a rounded dark strip near the bottom of the screen holding the toast's text.
class ToastTemplate {
public:
    static constexpr const char* kPath = "Toast";

    static engine::GameObject* Build(engine::Transform* parent);
};
