/*
 * Builds the toast's object tree: an overlay root with the UIToastNotification, a strip under it
 * and a stretched label inside the strip. The label is handed to the component before the root is
 * activated. The panel is told not to show itself on start, so it waits for
 * UIToastNotification::Show.
 */
#include "ui/dialogs/ToastTemplate.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/UIToastNotification.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

constexpr engine::Vector2 kStripSize{640, 96};
constexpr float kStripFromBottom = 70;
constexpr engine::Color kStrip{0.08f, 0.08f, 0.1f, 0.85f};
constexpr int kTextSize = 32;

}  // namespace

engine::GameObject* ToastTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = SceneKit::OverlayRoot("Toast", parent);
    auto* toast = root->AddComponent<UIToastNotification>();
    toast->isActiveOnStart = false;

    engine::GameObject* strip =
        SceneKit::Object("Strip", root->GetTransform(), {0.5f, 0}, {0, kStripFromBottom}, kStripSize);
    auto* image = strip->AddComponent<engine::Image>();
    image->SetSprite(SceneKit::RoundedRect("Toast/Strip", kStripSize, kStrip, 40));
    // A toast never takes a tap meant for the screen under it.
    image->SetRaycastTarget(false);
    toast->_ToastText = SceneKit::StretchedLabel("ToastText", strip->GetTransform(), "", {kTextSize});

    root->SetActive(true);
    return root;
}
