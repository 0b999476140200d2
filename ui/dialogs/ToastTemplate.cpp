#include "ui/dialogs/ToastTemplate.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/UIToastNotification.h"

namespace {

constexpr engine::Vector2 kStripSize{640, 96};
constexpr float kStripFromBottom = 70;
constexpr engine::Color kStrip{0.08f, 0.08f, 0.1f, 0.85f};
constexpr int kTextSize = 32;

}  // namespace

engine::GameObject* ToastTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::RectTransform::CreateObject("Toast", parent, false);
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    root->AddComponent<engine::CanvasGroup>();
    auto* toast = root->AddComponent<UIToastNotification>();
    toast->isActiveOnStart = false;

    engine::GameObject* strip = engine::RectTransform::CreateObject("Strip", root->GetTransform());
    auto* rect = engine::RectTransform::Of(strip);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetSizeDelta(kStripSize);
    rect->SetAnchoredPosition({0, kStripFromBottom});
    engine::ShapeStyle shape;
    shape.width = static_cast<int>(kStripSize.x);
    shape.height = static_cast<int>(kStripSize.y);
    shape.fill = kStrip;
    shape.cornerRadius = 40;
    auto* image = strip->AddComponent<engine::Image>();
    image->SetSprite(engine::ArtKit::Current().Shape(shape, "Toast/Strip"));
    // A toast never takes a tap meant for the screen under it.
    image->SetRaycastTarget(false);

    engine::GameObject* text = engine::RectTransform::CreateObject("ToastText", strip->GetTransform());
    engine::RectTransform::Of(text)->StretchToParent();
    auto* label = text->AddComponent<engine::Text>();
    label->SetFontSize(kTextSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::White());
    label->SetRaycastTarget(false);
    toast->_ToastText = label;

    root->SetActive(true);
    return root;
}
