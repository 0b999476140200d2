/*
 * Builds the popups in code and registers each builder under the name by which its popup is
 * opened. Every builder follows one order: MakeRoot gives an inactive root with a panel, the popup
 * component goes on the root, the content is added and linked to the popup's fields, and the root
 * is activated last. That order matters, because code that runs on activation may already use
 * those fields. The helpers give the popups a common panel size, text style and button look.
 */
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
#include "ui/scene_kit/SceneKit.h"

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
// The two centres are 260 apart and a button is 200 wide, which leaves a gap of 60 between Yes and
// No.
constexpr Vector2 kYesAt{-130, -130};
constexpr Vector2 kNoAt{130, -130};
// For popups with a single button, on the same row as Yes and No.
constexpr Vector2 kMiddleAt{0, -130};
constexpr int kTextSize = 36;
constexpr int kStarCount = 3;
constexpr float kStarSpacing = 150;

constexpr SceneKit::LabelStyle kMessageStyle{kTextSize, kText};
// White on the green and red buttons needs a dark rim to read.
constexpr SceneKit::ButtonStyle ButtonLook(Color fill) {
    return {kButtonSize, fill, 28, {kTextSize, Color::White(), engine::TextAnchor::MiddleCenter, kLabelRim, 2}};
}

// The inactive root and its panel; the caller adds the popup, sets its fields, then activates the root.
engine::GameObject* MakeRoot(const char* name, engine::Transform* parent, engine::GameObject*& panel) {
    // The root stays inactive until the builder calls SetActive; a builder that left out that call
    // would return a hidden popup.
    engine::GameObject* root = SceneKit::InactiveRoot(name, parent);
    // The panel is handed back through the reference parameter, since content goes on the panel
    // but the popup component on the root. For the quit popup the last argument becomes
    // "QuitPopup/Panel".
    panel = SceneKit::Panel("Panel", root->GetTransform(), {0, 0}, kPanelSize, kPanel, 28, std::string(name) + "/Panel")
                ->GetGameObject();
    return root;
}

engine::Text* AddMessage(engine::GameObject* panel, const std::string& text) {
    engine::GameObject* message = engine::RectTransform::CreateObject("Message", panel->GetTransform());
    // Gives a text area of 640 by 220 on the 720 by 420 panel. If both are placed by their
    // centres, the text ends 60 below the middle and the buttons begin 88 below it, so the two do
    // not overlap.
    SceneKit::Place(message, {0, 50}, {kPanelSize.x - 80, kPanelSize.y - 200});
    return SceneKit::AddLabel(message, text, kMessageStyle);
}

// P is deduced from both popup and press, so press must be declared in P itself: a pointer to an
// inherited method has the base class's type and the two would not agree. Passing nullptr gives
// nothing to deduce from, so such a call has to name P, as BuildQuit does.
template <class P>
engine::Button* AddButton(engine::GameObject* panel, const char* name, const char* label, Vector2 at, Color fill,
                          P* popup, void (P::*press)()) {
    engine::Button* button =
        SceneKit::TextButton(name, panel->GetTransform(), label, at, ButtonLook(fill), std::string("Popups/") + name);
    // A null press leaves the button without a handler, for a popup that subscribes by itself.
    if (press) button->OnClick().Add(popup, press);
    return button;
}

}  // namespace

void PopupTemplates::Register() {
    engine::TemplateRegistry::Register(kQuitPath, &BuildQuit);
    // This and the four names below are the constants DialogBoxController opens by, so the two
    // sides must keep using the same ones. Registration has to come before the first request.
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
    // YesButton must be stored before this point, because the popup's own set-up subscribes to it.
    root->SetActive(true);
    return root;
}

engine::GameObject* PopupTemplates::BuildDecorate(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = MakeRoot("DecoratePopup", parent, panel);
    auto* popup = root->AddComponent<DecoratePopup>();
    // The label is kept so that SetPopupText can replace this default wording later.
    popup->contentText = AddMessage(panel, "Let's decorate!");
    // LetsGo refers to a game object, not a button, hence the extra step from the button to its
    // object.
    popup->LetsGo =
        AddButton(panel, "LetsGo", "Go!", kMiddleAt, kYes, popup, &DecoratePopup::OnClick_LetsGo)->GetGameObject();
    root->SetActive(true);
    return root;
}

engine::GameObject* PopupTemplates::BuildPlayTutorial(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject* root = MakeRoot("PlayTutorialPopup", parent, panel);
    auto* popup = root->AddComponent<PlayTutorialPopup>();
    // The returned label is not kept, because this question never changes.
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
    // The wording comes from SetpopupText after the popup has opened, so the label has to be
    // linked here; without it that method would skip the text.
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
    // The thumbnail and both buttons hang under this one object, so a single CanvasGroup controls
    // how visible they are together.
    engine::GameObject* container = engine::RectTransform::CreateObject("Container", panel->GetTransform());
    // Filling the whole panel lets the positions meant for the panel, such as kYesAt, serve inside
    // the container too.
    engine::RectTransform::Of(container)->StretchToParent();
    // The content starts fully transparent, so only the bare panel shows until the alpha is
    // raised.
    container->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    popup->Container = container;
    engine::GameObject* thumbnail = engine::RectTransform::CreateObject("Thumbnail", container->GetTransform());
    SceneKit::Place(thumbnail, {0, 50}, {kPanelSize.x - 120, kPanelSize.y - 200});
    auto* image = thumbnail->AddComponent<engine::Image>();
    // Thumbnails can have any proportions; this fits them into the 600 by 220 area without
    // distortion.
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
        // Subtracting 1 centres exactly three stars: i = 0, 1, 2 gives x = -150, 0, 150, with gaps
        // of 30 between stars 120 wide. A fourth would land at 300 and push the row off centre, so
        // a change of kStarCount needs a new offset here.
        SceneKit::Place(star, {(static_cast<float>(i) - 1) * kStarSpacing, 60}, {120, 120});
        star->AddComponent<engine::Image>()->SetSprite(engine::ArtKit::Current().Emoji("\u2B50", 120));
        // Added from left to right, so an index in stars matches the star's place in the row.
        popup->stars.emplace_back(star);
    }
    popup->collectButton =
        AddButton(panel, "CollectButton", "Collect", kMiddleAt, kYes, popup, &ResultScreenPopup::OnClick_Collect);
    root->SetActive(true);
    return root;
}
