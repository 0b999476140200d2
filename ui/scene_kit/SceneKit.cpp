/*
 * Assembles canvas objects for scene builders and keeps no state of its own. A call creates an
 * object under the given parent, sets its rectangle, adds the components and returns a pointer to
 * the part the caller goes on to set up. The functions stack: RoundButton draws a disc through
 * ArtKit and passes it to PictureButton, which builds on Picture and then Object, while BackButton
 * is a RoundButton at a fixed place. Panel and TextButton share Place and RoundedRect, and texts
 * go through AddLabel. Shapes and emoji are taken from ArtKit::Current() at the moment of the
 * call.
 */
#include "ui/scene_kit/SceneKit.h"

#include <utility>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

engine::GameObject* SceneKit::InactiveRoot(const std::string& name, engine::Transform* parent) {
    // The false creates the root switched off. The calls in this file that leave this argument out
    // make children that are ready as soon as their root is activated.
    engine::GameObject* root = RectTransform::CreateObject(name, parent, false);
    RectTransform::Of(root)->StretchToParent();
    return root;
}

engine::GameObject* SceneKit::OverlayRoot(const std::string& name, engine::Transform* parent, Color backdrop) {
    engine::GameObject* root = RectTransform::CreateObject(name, parent, false);
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    root->AddComponent<engine::CanvasGroup>();
    // An alpha of exactly 0 adds no child, which is the case for the default clear colour; 0.01
    // already adds one. The shade is made here, before the caller adds content, so it is the
    // root's first child.
    if (backdrop.a > 0) {
        engine::GameObject* shade = RectTransform::CreateObject("Backdrop", root->GetTransform());
        RectTransform::Of(shade)->StretchToParent();
        shade->AddComponent<engine::Image>()->SetColor(backdrop);
    }
    return root;
}

engine::GameObject* SceneKit::Object(const std::string& name, engine::Transform* parent, Vector2 anchor,
                                     Vector2 position, Vector2 size) {
    engine::GameObject* object = RectTransform::CreateObject(name, parent);
    auto* rect = RectTransform::Of(object);
    // With both anchors on one point the size delta is the whole size of the rectangle. On anchors
    // that are apart it would be added to the span between them.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// Leaves the anchors alone, so `size` is the real size just for an object whose anchors share one
// point. Panel and TextButton call it straight after creating the object and rely on the anchors
// it was created with.
RectTransform* SceneKit::Place(engine::GameObject* object, Vector2 position, Vector2 size) {
    auto* rect = RectTransform::Of(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Image* SceneKit::Picture(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                                 Vector2 anchor, Vector2 position) {
    auto* image = Object(name, parent, anchor, position, {0, 0})->AddComponent<engine::Image>();
    // Tested before the move below, because `sprite` must not be read once it has been handed to
    // the image. Without a sprite there is no native size to take, and the object stays 0 by 0.
    const bool drawn = sprite != nullptr;
    image->SetSprite(std::move(sprite));
    if (drawn) image->SetNativeSize();
    return image;
}

engine::Image* SceneKit::StretchedPicture(const std::string& name, engine::Transform* parent,
                                          engine::SpritePtr sprite) {
    engine::GameObject* object = RectTransform::CreateObject(name, parent);
    RectTransform::Of(object)->StretchToParent();
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    return image;
}

engine::SpritePtr SceneKit::RoundedRect(const std::string& artName, Vector2 size, Color fill, float corner) {
    engine::ShapeStyle shape;
    // The casts drop fractions: a width of 200.7 gives a shape 200 pixels wide, while the
    // rectangle set by Panel or TextButton keeps 200.7.
    shape.width = static_cast<int>(size.x);
    shape.height = static_cast<int>(size.y);
    shape.fill = fill;
    shape.cornerRadius = corner;
    return engine::ArtKit::Current().Shape(shape, artName);
}

engine::Image* SceneKit::Panel(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                               Color fill, float corner, const std::string& artName) {
    engine::GameObject* object = RectTransform::CreateObject(name, parent);
    Place(object, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(RoundedRect(artName, size, fill, corner));
    return image;
}

engine::Text* SceneKit::AddLabel(engine::GameObject* object, const std::string& text, const LabelStyle& style) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(style.size);
    label->SetAlignment(style.alignment);
    label->SetColor(style.color);
    // A label lies over the graphic of its button. If it took the raycast, it would stand between
    // the tap and the image below it.
    label->SetRaycastTarget(false);
    // The width decides: an outline colour set with the default width of 0 has no effect.
    if (style.outlineWidth > 0) label->SetOutline(style.outline, style.outlineWidth);
    return label;
}

engine::Text* SceneKit::StretchedLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                                       const LabelStyle& style) {
    engine::GameObject* object = RectTransform::CreateObject(name, parent);
    RectTransform::Of(object)->StretchToParent();
    return AddLabel(object, text, style);
}

// The size in `style` is used twice, for the rectangle and for the drawn shape, so the corners are
// not stretched. The label is a child stretched over the button and follows its size.
engine::Button* SceneKit::TextButton(const std::string& name, engine::Transform* parent, const std::string& label,
                                     Vector2 position, const ButtonStyle& style, const std::string& artName) {
    engine::GameObject* object = RectTransform::CreateObject(name, parent);
    Place(object, position, style.size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(RoundedRect(artName, style.size, style.fill, style.corner));
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    StretchedLabel("Label", object->GetTransform(), label, style.label);
    return button;
}

// A null sprite still gives a button, but with the 0 by 0 rectangle that Picture leaves; the
// caller then has to size it.
engine::Button* SceneKit::PictureButton(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                                        Vector2 anchor, Vector2 position) {
    engine::Image* image = Picture(name, parent, std::move(sprite), anchor, position);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

engine::Button* SceneKit::RoundButton(const std::string& name, engine::Transform* parent, const char* emoji,
                                      Vector2 anchor, Vector2 position, const RoundStyle& style) {
    auto& art = engine::ArtKit::Current();
    engine::ShapeStyle disc;
    disc.kind = engine::ShapeKind::Circle;
    disc.width = disc.height = static_cast<int>(style.size);
    disc.fill = style.fill;
    disc.outline = style.rim;
    disc.outlineWidth = style.rimWidth;
    // The disc's sprite has the size of the style, and Picture takes the native size from it, so
    // style.size reaches the rectangle through the sprite.
    engine::Button* button = PictureButton(name, parent, art.Shape(disc), anchor, position);
    if (emoji) {
        // A positive emojiPixels wins over the share. With the defaults the face is 132 * 0.62 =
        // 81.84, cut to 81 pixels.
        const int pixels = style.emojiPixels > 0 ? style.emojiPixels : static_cast<int>(style.size * style.emojiShare);
        Picture("Face", button->GetTransform(), art.Emoji(emoji, pixels), {0.5f, 0.5f}, {0, 0})
            ->SetRaycastTarget(false);
    }
    return button;
}

engine::Button* SceneKit::RoundButton(const std::string& name, engine::Transform* parent, const char* emoji,
                                      Vector2 anchor, Vector2 position) {
    return RoundButton(name, parent, emoji, anchor, position, RoundStyle{});
}

engine::Button* SceneKit::BackButton(engine::Transform* parent, const std::string& name) {
    // The anchor {0, 1} is the parent's top left corner. The default disc of 132 has a radius of
    // 66, so with its centre 96 in from both edges it leaves a gap of 30.
    return RoundButton(name, parent, "\xE2\xAC\x85\xEF\xB8\x8F", {0, 1}, kBackPlace);  // left arrow
}
