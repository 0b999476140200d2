#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class UIPanel;

// What the parent area's builders share: its colours, a hidden fading card, and buttons and labels whose
// texts follow the language ("Tag:Default").
class ParentAreaKit {
public:
    static constexpr engine::Color kCard{1.0f, 0.97f, 0.90f, 1.0f};
    static constexpr engine::Color kInk{0.16f, 0.22f, 0.42f, 1.0f};
    static constexpr engine::Color kButton{0.55f, 0.70f, 0.95f, 1.0f};
    static constexpr engine::Color kAccent{0.98f, 0.72f, 0.32f, 1.0f};

    // A rounded card that starts hidden and fades as a panel.
    template <class T>
    static T* Card(const std::string& name, engine::Transform* parent, engine::Vector2 size);
    static engine::GameObject* CardObject(const std::string& name, engine::Transform* parent, engine::Vector2 size);
    // A button whose label is localised: `designed` is "Tag:Default".
    static engine::Button* Button(const std::string& name, engine::Transform* parent, const std::string& designed,
                                  engine::Vector2 position, engine::Vector2 size, engine::Color fill = kButton);
    static engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& designed,
                               engine::Vector2 position, engine::Vector2 size, int pixelSize);
    static void Localize(engine::Text* text);
};

#include "engine/core/GameObject.h"

template <class T>
T* ParentAreaKit::Card(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* object = CardObject(name, parent, size);
    T* panel = object->AddComponent<T>();
    return panel;
}
