/*
 * Builds the dialog's object tree in code and hands its parts to the UIPopupBox on the root. The
 * root and component come first, because the buttons bind their clicks to that component. The
 * panel follows, then the text, the picture and the buttons as its children, and the root is
 * activated last, when every reference is filled.
 */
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
#include "ui/scene_kit/SceneKit.h"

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

// The order must match slots in Build, which pairs the two by index; a new row needs a new slot.
// Yes and No have centres 260 apart and are 200 wide, leaving a gap of 60. OK lies between them,
// 130 from each, so it would overlap both and is not meant to show with them.
constexpr ButtonLook kButtons[] = {
    {"OKButton", "OK", {0, -140}, kButtonSize, {0.24f, 0.68f, 0.36f, 1.0f}, &UIPopupBox::OnOk},
    {"YesButton", "Yes", {-130, -140}, kButtonSize, {0.24f, 0.68f, 0.36f, 1.0f}, &UIPopupBox::OnYes},
    {"NoButton", "No", {130, -140}, kButtonSize, {0.85f, 0.33f, 0.30f, 1.0f}, &UIPopupBox::OnNo},
    {"CloseButton", "X", {330, 170}, kCloseSize, {0.85f, 0.33f, 0.30f, 1.0f}, &UIPopupBox::OnClose},
};

engine::GameObject* MakeButton(const ButtonLook& look, engine::Transform* parent, UIPopupBox* popup) {
    const SceneKit::ButtonStyle style{look.size, look.fill, 24, {kLabelSize}};
    engine::Button* button =
        SceneKit::TextButton(look.name, parent, look.label, look.position, style, std::string("PopUpBox/") + look.name);
    button->OnClick().Add(popup, look.press);
    return button->GetGameObject();
}

}  // namespace

engine::GameObject* PopUpBoxTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = SceneKit::OverlayRoot("PopUpBox", parent, kBackdrop);
    auto* popup = root->AddComponent<UIPopupBox>();
    // Hidden until a set-data operation shows it.
    popup->isActiveOnStart = false;

    engine::GameObject* panel =
        SceneKit::Panel("ContainerPanel", root->GetTransform(), {0, 0}, kPanelSize, kPanel, 36, "PopUpBox/Panel")
            ->GetGameObject();
    popup->ContainerPanel = engine::RectTransform::Of(panel);

    engine::GameObject* description = engine::RectTransform::CreateObject("Description", panel->GetTransform());
    // The margins leave 680 by 240 for the text, clear of the full panel height so that the button
    // row has room.
    SceneKit::Place(description, {0, 40}, {kPanelSize.x - 80, kPanelSize.y - 200});
    popup->Description = SceneKit::AddLabel(description, "", {kTextSize});

    engine::GameObject* picture = engine::RectTransform::CreateObject("ImageAnnouncement", panel->GetTransform());
    SceneKit::Place(picture, {0, 20}, {kPanelSize.x - 80, kPanelSize.y - 80});
    auto* image = picture->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    popup->ImageAnnouncement = image;
    // The picture takes 680 by 360 of the same panel and would cover the text, so it starts
    // hidden; UIPopupBox::ShowDescription later shows one and hides the other.
    picture->SetActive(false);

    engine::Ref<engine::GameObject>* slots[] = {&popup->OKButton, &popup->YesButton, &popup->NoButton,
                                                &popup->CloseButton};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        *slots[i] = MakeButton(kButtons[i], panel->GetTransform(), popup);
    }
    root->SetActive(true);
    return root;
}
