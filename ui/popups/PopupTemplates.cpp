#include "ui/popups/PopupTemplates.h"

#include <string>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "ui/popups/DecoratePopup.h"
#include "ui/popups/PermissionPopup.h"
#include "ui/popups/PlayTutorialPopup.h"
#include "ui/popups/PromoAppsPopup.h"
#include "ui/popups/QuitPopup.h"
#include "ui/popups/ResultScreenPopup.h"

using namespace Merrowin::Game::Popups;

namespace {

using engine::Color;
using engine::Vector2;

constexpr const char* kQuitPath = "Popups/QuitPopup";
constexpr Vector2 kPanelSize{720, 420};
constexpr Vector2 kButtonSize{200, 84};
constexpr Color kPanel{0.98f, 0.85f, 0.42f, 1.0f};
constexpr Color kYes{0.24f, 0.68f, 0.36f, 1.0f};
constexpr Color kNo{0.85f, 0.33f, 0.30f, 1.0f};
constexpr Color kText{0.22f, 0.16f, 0.10f, 1.0f};
constexpr Color kLabelRim{0.12f, 0.10f, 0.10f, 1.0f};
constexpr Vector2 kYesAt{-130, -130};
constexpr Vector2 kNoAt{130, -130};
constexpr Vector2 kMiddleAt{0, -130};
constexpr int kTextSize = 36;
constexpr int kStarCount = 3;
constexpr float kStarSpacing = 150;

engine::RectTransform* Place(engine::GameObject* object, Vector2 position, Vector2 size) {
    auto* rect = engine::RectTransform::Of(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::SpritePtr Rounded(const std::string& name, Vector2 size, Color fill) {
    engine::ShapeStyle shape;
    shape.width = static_cast<int>(size.x);
    shape.height = static_cast<int>(size.y);
    shape.fill = fill;
    shape.cornerRadius = 28;
    return engine::ArtKit::Current().Shape(shape, name);
}

engine::Text* AddText(engine::GameObject* object, const std::string& text, Color color) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(kTextSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// The inactive root and its panel; the caller adds the popup, sets its fields, then activates the root.
engine::GameObject* MakeRoot(const char* name, engine::Transform* parent, engine::GameObject*& panel) {
    engine::GameObject* root = engine::RectTransform::CreateObject(name, parent, false);
    engine::RectTransform::Of(root)->StretchToParent();
    panel = engine::RectTransform::CreateObject("Panel", root->GetTransform());
    Place(panel, {0, 0}, kPanelSize);
    panel->AddComponent<engine::Image>()->SetSprite(Rounded(std::string(name) + "/Panel", kPanelSize, kPanel));
    return root;
}

engine::Text* AddMessage(engine::GameObject* panel, const std::string& text) {
    engine::GameObject* message = engine::RectTransform::CreateObject("Message", panel->GetTransform());
    Place(message, {0, 50}, {kPanelSize.x - 80, kPanelSize.y - 200});
    return AddText(message, text, kText);
}

template <class P>
engine::Button* AddButton(engine::GameObject* panel, const char* name, const char* label, Vector2 at, Color fill,
                          P* popup, void (P::*press)()) {
    engine::GameObject* object = engine::RectTransform::CreateObject(name, panel->GetTransform());
    Place(object, at, kButtonSize);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(Rounded(std::string("Popups/") + name, kButtonSize, fill));
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    if (press) button->OnClick().Add(popup, press);
    engine::GameObject* text = engine::RectTransform::CreateObject("Label", object->GetTransform());
    engine::RectTransform::Of(text)->StretchToParent();
    // White on the green and red buttons needs a dark rim to read.
    AddText(text, label, Color::White())->SetOutline(kLabelRim, 2);
    return button;
}

}  // namespace

void PopupTemplates::Register() {
    engine::TemplateRegistry::Register(kQuitPath, &BuildQuit);
    engine::TemplateRegistry::Register(MerrowinGameConstants::DECORATE_POPUP, &BuildDecorate);
    engine::TemplateRegistry::Register(MerrowinGameConstants::PLAYTUTORIAL_POPUP, &BuildPlayTutorial);
    engine::TemplateRegistry::Register(MerrowinGameConstants::PERMISSION_POPUP, &BuildPermission);
    engine::TemplateRegistry::Register(MerrowinGameConstants::PROMO_POPUP, &BuildPromoApps);
    engine::TemplateRegistry::Register(MerrowinGameConstants::RESULTSCREEN_POPUP, &BuildResultScreen);
}

engine::GameObject* PopupTemplates::BuildQuit(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = MakeRoot("QuitPopup", parent, panel);
    auto* popup = root->AddComponent<QuitPopup>();
    AddMessage(panel, "Do you want to leave?");
    // Yes is subscribed by the popup itself when it is set up.
    popup->YesButton = AddButton<QuitPopup>(panel, "YesButton", "Yes", kYesAt, kYes, popup, nullptr);
    popup->NoButton = AddButton(panel, "NoButton", "No", kNoAt, kNo, popup, &QuitPopup::OnClick_No);
    root->SetActive(true);
    return root;
}

engine::GameObject* PopupTemplates::BuildDecorate(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = MakeRoot("DecoratePopup", parent, panel);
    auto* popup = root->AddComponent<DecoratePopup>();
    popup->contentText = AddMessage(panel, "Let's decorate!");
    popup->LetsGo = AddButton(panel, "LetsGo", "Go!", kMiddleAt, kYes, popup, &DecoratePopup::OnClick_LetsGo)
                        ->GetGameObject();
    root->SetActive(true);
    return root;
}

engine::GameObject* PopupTemplates::BuildPlayTutorial(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = MakeRoot("PlayTutorialPopup", parent, panel);
    auto* popup = root->AddComponent<PlayTutorialPopup>();
    AddMessage(panel, "Shall I show you how to play?");
    AddButton(panel, "YesButton", "Yes", kYesAt, kYes, popup, &PlayTutorialPopup::OnClick_Yes);
    AddButton(panel, "NoButton", "No", kNoAt, kNo, popup, &PlayTutorialPopup::OnClick_No);
    root->SetActive(true);
    return root;
}

engine::GameObject* PopupTemplates::BuildPermission(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = MakeRoot("PermissionPopup", parent, panel);
    auto* popup = root->AddComponent<PermissionPopup>();
    popup->popupText = AddMessage(panel, "");
    AddButton(panel, "YesButton", "Allow", kYesAt, kYes, popup, &PermissionPopup::OnClick_Yes);
    AddButton(panel, "NoButton", "Not now", kNoAt, kNo, popup, &PermissionPopup::OnClick_No);
    root->SetActive(true);
    return root;
}

engine::GameObject* PopupTemplates::BuildPromoApps(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = MakeRoot("PromoAppsPopup", parent, panel);
    auto* popup = root->AddComponent<PromoAppsPopup>();
    engine::GameObject* container = engine::RectTransform::CreateObject("Container", panel->GetTransform());
    engine::RectTransform::Of(container)->StretchToParent();
    container->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    popup->Container = container;
    engine::GameObject* thumbnail = engine::RectTransform::CreateObject("Thumbnail", container->GetTransform());
    Place(thumbnail, {0, 50}, {kPanelSize.x - 120, kPanelSize.y - 200});
    auto* image = thumbnail->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    popup->Thumbnail = image;
    AddButton(container, "YesButton", "Get it", kYesAt, kYes, popup, &PromoAppsPopup::OnClick_Yes);
    AddButton(container, "NoButton", "Later", kNoAt, kNo, popup, &PromoAppsPopup::OnClick_No);
    root->SetActive(true);
    return root;
}

engine::GameObject* PopupTemplates::BuildResultScreen(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = MakeRoot("ResultScreenPopup", parent, panel);
    auto* popup = root->AddComponent<ResultScreenPopup>();
    for (int i = 0; i < kStarCount; ++i) {
        engine::GameObject* star = engine::RectTransform::CreateObject("Star", panel->GetTransform());
        Place(star, {(static_cast<float>(i) - 1) * kStarSpacing, 60}, {120, 120});
        star->AddComponent<engine::Image>()->SetSprite(engine::ArtKit::Current().Emoji("\u2B50", 120));
        popup->stars.emplace_back(star);
    }
    popup->collectButton =
        AddButton(panel, "CollectButton", "Collect", kMiddleAt, kYes, popup, &ResultScreenPopup::OnClick_Collect);
    root->SetActive(true);
    return root;
}
