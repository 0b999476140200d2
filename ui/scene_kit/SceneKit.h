#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The building blocks of scene and template builders, so every screen is put together the same way. Each
// object is a canvas object made under the parent given, in canvas units; pictures come from the art kit.
// A builder makes its root with InactiveRoot or OverlayRoot, sets the fields of what it adds, then
// activates the root, so the creation hooks see the placed values.
class SceneKit {
public:
    struct LabelStyle {
        int size = 34;
        engine::Color color = engine::Color::White();
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
        // A rim of `outlineWidth` pixels, for light text on a light ground.
        engine::Color outline = engine::Color::Clear();
        int outlineWidth = 0;
    };

    // A round button's disc: `fill` inside a rim of `rimWidth` pixels, an emoji `emojiShare` of it wide
    // unless `emojiPixels` is set.
    struct RoundStyle {
        float size = 132;
        engine::Color fill = engine::Color::White();
        engine::Color rim = engine::Color{0.45f, 0.30f, 0.75f, 1};
        int rimWidth = 12;
        float emojiShare = 0.62f;
        int emojiPixels = 0;
    };

    // The back button's centre from the top left corner, the same on every screen.
    static constexpr engine::Vector2 kBackPlace{96, -96};

    struct ButtonStyle {
        engine::Vector2 size{200, 84};
        engine::Color fill = engine::Color::White();
        float corner = 24;
        LabelStyle label{32};
    };

    // An inactive canvas object stretched over its parent.
    static engine::GameObject* InactiveRoot(const std::string& name, engine::Transform* parent);
    // An inactive root with its own overlay canvas and canvas group, and a full-screen backdrop unless the
    // backdrop colour is clear.
    static engine::GameObject* OverlayRoot(const std::string& name, engine::Transform* parent,
                                           engine::Color backdrop = engine::Color::Clear());

    // A canvas object of `size` anchored at `anchor` of its parent, `position` away from it.
    static engine::GameObject* Object(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size);
    // Sizes and moves an object, keeping its anchors.
    static engine::RectTransform* Place(engine::GameObject* object, engine::Vector2 position, engine::Vector2 size);

    // A picture at the sprite's own size.
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                                  engine::Vector2 anchor, engine::Vector2 position);
    // A picture stretched over its parent.
    static engine::Image* StretchedPicture(const std::string& name, engine::Transform* parent,
                                           engine::SpritePtr sprite);
    // A rounded rectangle from the art kit, cached under `artName`.
    static engine::SpritePtr RoundedRect(const std::string& artName, engine::Vector2 size, engine::Color fill,
                                         float corner);
    // A rounded panel centred `position` away from the parent's centre.
    static engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size, engine::Color fill, float corner, const std::string& artName);

    // Puts a text on an existing object; texts never take a tap.
    static engine::Text* AddLabel(engine::GameObject* object, const std::string& text, const LabelStyle& style);
    // A text of its own, stretched over its parent.
    static engine::Text* StretchedLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                                        const LabelStyle& style);

    // A rounded button with a label, centred `position` away from the parent's centre; the caller wires
    // its click.
    static engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& label,
                                      engine::Vector2 position, const ButtonStyle& style, const std::string& artName);
    // A disc with an emoji on it (none without `emoji`); the caller wires its click.
    static engine::Button* RoundButton(const std::string& name, engine::Transform* parent, const char* emoji,
                                       engine::Vector2 anchor, engine::Vector2 position, const RoundStyle& style);
    static engine::Button* RoundButton(const std::string& name, engine::Transform* parent, const char* emoji,
                                       engine::Vector2 anchor, engine::Vector2 position);
    // The screen's back button at kBackPlace; the caller wires its click.
    static engine::Button* BackButton(engine::Transform* parent, const std::string& name = "BackButton");
    // A picture that is a button.
    static engine::Button* PictureButton(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                                         engine::Vector2 anchor, engine::Vector2 position);
};
