#include "ui/dialogs/PopUpBoxTemplate.h"

#include <string>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kPanelSize{760, 440};
constexpr Vector2 kButtonSize{200, 84};
constexpr Vector2 kCloseSize{84, 84};
constexpr Color kBackdrop{0.05f, 0.05f, 0.12f, 0.6f};
constexpr Color kPanel{0.16f, 0.22f, 0.42f, 1.0f};
constexpr int kTextSize = 34;
constexpr int kLabelSize = 32;

// Where each button sits on the panel, and its look.
struct ButtonLook {
    const char* name;
    const char* label;
    Vector2 position;
    Vector2 size;
    Color fill;
    void (UIPopupBox::*press)();
};

constexpr ButtonLook kButtons[] = {
    {"OKButton", "OK", {0, -140}, kButtonSize, {0.24f, 0.68f, 0.36f, 1.0f}, &UIPopupBox::OnOk},
    {"YesButton", "Yes", {-130, -140}, kButtonSize, {0.24f, 0.68f, 0.36f, 1.0f}, &UIPopupBox::OnYes},
    {"NoButton", "No", {130, -140}, kButtonSize, {0.85f, 0.33f, 0.30f, 1.0f}, &UIPopupBox::OnNo},
    {"CloseButton", "X", {330, 170}, kCloseSize, {0.85f, 0.33f, 0.30f, 1.0f}, &UIPopupBox::OnClose},
};

engine::RectTransform* Place(engine::GameObject* object, Vector2 position, Vector2 size) {
    auto* rect = engine::RectTransform::Of(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::SpritePtr RoundedPanel(const char* name, Vector2 size, Color fill, float corner) {
    engine::ShapeStyle shape;
    shape.width = static_cast<int>(size.x);
    shape.height = static_cast<int>(size.y);
    shape.fill = fill;
    shape.cornerRadius = corner;
    return engine::ArtKit::Current().Shape(shape, name);
}

engine::Text* AddText(engine::GameObject* object, const std::string& text, int size) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(Color::White());
    label->SetRaycastTarget(false);
    return label;
}

engine::GameObject* MakeButton(const ButtonLook& look, engine::Transform* parent, UIPopupBox* popup) {
    engine::GameObject* object = engine::RectTransform::CreateObject(look.name, parent);
    Place(object, look.position, look.size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(RoundedPanel((std::string("PopUpBox/") + look.name).c_str(), look.size, look.fill, 24));
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->OnClick().Add(popup, look.press);
    engine::GameObject* label = engine::RectTransform::CreateObject("Label", object->GetTransform());
    engine::RectTransform::Of(label)->StretchToParent();
    AddText(label, look.label, kLabelSize);
    return object;
}

}  // namespace

engine::GameObject* PopUpBoxTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::RectTransform::CreateObject("PopUpBox", parent, false);
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    root->AddComponent<engine::CanvasGroup>();
    auto* popup = root->AddComponent<UIPopupBox>();
    // Hidden until a set-data operation shows it.
    popup->isActiveOnStart = false;

    engine::GameObject* backdrop = engine::RectTransform::CreateObject("Backdrop", root->GetTransform());
    engine::RectTransform::Of(backdrop)->StretchToParent();
    backdrop->AddComponent<engine::Image>()->SetColor(kBackdrop);

    engine::GameObject* panel = engine::RectTransform::CreateObject("ContainerPanel", root->GetTransform());
    popup->ContainerPanel = Place(panel, {0, 0}, kPanelSize);
    panel->AddComponent<engine::Image>()->SetSprite(RoundedPanel("PopUpBox/Panel", kPanelSize, kPanel, 36));

    engine::GameObject* description = engine::RectTransform::CreateObject("Description", panel->GetTransform());
    Place(description, {0, 40}, {kPanelSize.x - 80, kPanelSize.y - 200});
    popup->Description = AddText(description, "", kTextSize);

    engine::GameObject* picture = engine::RectTransform::CreateObject("ImageAnnouncement", panel->GetTransform());
    Place(picture, {0, 20}, {kPanelSize.x - 80, kPanelSize.y - 80});
    auto* image = picture->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    popup->ImageAnnouncement = image;
    picture->SetActive(false);

    engine::Ref<engine::GameObject>* slots[] = {&popup->OKButton, &popup->YesButton, &popup->NoButton,
                                                &popup->CloseButton};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        *slots[i] = MakeButton(kButtons[i], panel->GetTransform(), popup);
    }
    root->SetActive(true);
    return root;
}
