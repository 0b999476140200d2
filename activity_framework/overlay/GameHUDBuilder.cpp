/*
 * Assembles the overlay in code: Build creates the canvas, buttons, Done glow and hand, then hands
 * their objects to a new HUD component on the systems object. AddTutorial runs afterwards on the
 * returned Overlay, adding two disabled tweens to the hand and giving them to the tutorial
 * controller. Build leaves the glow, Done and the hand switched off, so other code decides when
 * they show.
 */
#include "activity_framework/overlay/GameHUDBuilder.h"

#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/tutorial/TutorialController.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/hints/HeartBeatAnim.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/transitions/TweenPositionAdvanced.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kQuestion = "\xE2\x9D\x93";  // red question mark
constexpr const char* kCheck = "\xE2\x9C\x85";     // check mark button
constexpr const char* kSparkles = "\xE2\x9C\xA8";  // sparkles
constexpr const char* kHand = "\xF0\x9F\x91\x86";  // index finger pointing up
constexpr Color kSun{1.0f, 0.84f, 0.25f, 1};
constexpr Color kGlow{1.0f, 0.93f, 0.45f, 0.75f};
constexpr Color kLeaf{0.32f, 0.74f, 0.36f, 1};
constexpr float kMargin = 96;  // from the screen's edges to a button's centre
constexpr int kHandPixels = 150;
// The hand's fingertip is near the top of its picture: resting this far from Done's centre, the tip
// touches the button's lower left and the hand stays clear of the check mark.
constexpr Vector2 kFingertipOffset{-20, -118};
constexpr double kGlideSeconds = 1.6;
constexpr double kTapSeconds = 0.35;

// A round button: a white disc with a thick coloured rim and a picture on it.
engine::GameObject* RoundButton(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                                float size, Color rim, const char* emoji, float emojiShare) {
    auto& art = engine::ArtKit::Current();
    engine::ShapeStyle disc;
    disc.kind = engine::ShapeKind::Circle;
    disc.width = disc.height = static_cast<int>(size);
    disc.fill = Color::White();
    disc.outline = rim;
    disc.outlineWidth = 12;
    engine::Button* button = SceneKit::PictureButton(name, parent, art.Shape(disc), anchor, position);
    // The picture is sized as a share of the disc: 132 at 0.6 gives 79 px, 176 at 0.62 gives 109
    // px, fractions dropped.
    engine::Image* face = SceneKit::Picture(
        "Face", button->GetTransform(), art.Emoji(emoji, static_cast<int>(size * emojiShare)), {0.5f, 0.5f}, {0, 0});
    // The picture covers the middle of the disc; as a raycast target it could take the presses
    // meant for the button.
    face->SetRaycastTarget(false);
    return button->GetGameObject();
}

}  // namespace

GameHUDBuilder::Overlay GameHUDBuilder::Build(engine::Transform* sceneRoot, engine::GameObject* systems) {
    auto& art = engine::ArtKit::Current();
    Overlay overlay;
    overlay.root = SceneKit::OverlayRoot("GameHUD", sceneRoot);
    auto* canvas = overlay.root->GetComponent<engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    engine::Transform* layer = overlay.root->GetTransform();

    engine::GameObject* back = SceneKit::BackButton(layer)->GetGameObject();
    engine::GameObject* tutorial =
        RoundButton("TutorialButton", layer, {1, 1}, {-kMargin, -kMargin}, kButtonSize, kSun, kQuestion, 0.6f);

    // Measured from the bottom right corner: (-144, 192). With a radius of 88 the button's rim
    // stays 56 from the right edge and 104 from the bottom.
    const Vector2 donePlace{-kMargin - 48, kMargin + 96};
    engine::ShapeStyle glow;
    glow.kind = engine::ShapeKind::Circle;
    // 176 * 1.35 gives 237 px, so about 30 px of glow show around the button on each side.
    glow.width = glow.height = static_cast<int>(kDoneSize * 1.35f);
    glow.fill = kGlow;
    // Made before the button and at the same centre, so the glow lies behind it as a halo.
    engine::GameObject* effects =
        SceneKit::Picture("DoneButtonEffects", layer, art.Shape(glow), {1, 0}, donePlace)->GetGameObject();
    effects->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // A child of the glow, so switching the effects object on or off takes the sparkles along.
    SceneKit::Picture("Sparkles", effects->GetTransform(), art.Emoji(kSparkles, 72), {0.5f, 0.5f}, {-92, 92})
        ->SetRaycastTarget(false);
    effects->SetActive(false);

    engine::GameObject* done = RoundButton("DoneButton", layer, {1, 0}, donePlace, kDoneSize, kLeaf, kCheck, 0.62f);
    done->AddComponent<HeartBeatAnim>();
    // Starts hidden like its glow; the HUD's SetActiveDoneButton switches the two together.
    done->SetActive(false);
    // An empty object at (-164, 74) from the same corner. It is a child of the layer, not of Done,
    // so the button's pulsing scale does not shift it.
    engine::GameObject* target = SceneKit::Object("PointerTarget", layer, {1, 0}, donePlace + kFingertipOffset, {0, 0});

    overlay.pointer = SceneKit::Picture("TutorialPointer", layer, art.Emoji(kHand, kHandPixels), {0.5f, 0.5f}, {0, 0})
                          ->GetGameObject();
    // The hand rests over Done while it points, so it must let presses through to the button.
    overlay.pointer->GetComponent<engine::Image>()->SetRaycastTarget(false);
    overlay.pointer->SetActive(false);

    overlay.hud = systems->AddComponent<com::Merrowin::Core::GameHUDManager>();
    // The HUD's Awake hooks its click handlers onto these buttons and skips unset ones, so the
    // fields must be filled before the component wakes.
    overlay.hud->_canvas = canvas;
    overlay.hud->backButton = back;
    overlay.hud->tutorialButton = tutorial;
    overlay.hud->doneButton = done;
    overlay.hud->DoneButtonEffects = effects;
    overlay.hud->TargetPointerobject = target;
    overlay.root->SetActive(true);
    return overlay;
}

TutorialController* GameHUDBuilder::AddTutorial(engine::GameObject* systems, const Overlay& overlay) {
    return AddTutorial(systems->AddComponent<TutorialController>(), overlay);
}

// Needs an overlay returned by Build, as the hand is used unchecked. Call it once per overlay: a
// second call would put another pair of tweens on the same hand.
TutorialController* GameHUDBuilder::AddTutorial(TutorialController* tutorial, const Overlay& overlay) {
    engine::GameObject* hand = overlay.pointer;
    auto* glide = hand->AddComponent<TweenPositionAdvanced>();
    glide->duration = kGlideSeconds;
    glide->style = engine::TweenComponent::Style::Loop;
    glide->curve = engine::Easing(engine::Ease::InOutSine);
    // No end points are set here, so the glide stays off until its user supplies them and enables
    // it.
    glide->SetEnabled(false);

    auto* tap = hand->AddComponent<TutorialController::ScaleTween>();
    tap->from = Vector3{1, 1, 1};
    tap->to = Vector3{0.82f, 0.82f, 1};
    tap->duration = kTapSeconds;
    // Shrinks the hand to 0.82 and grows it back, 0.35 s each way, so one tap takes 0.7 s.
    tap->style = engine::TweenComponent::Style::PingPong;
    engine::Transform* handTransform = hand->GetTransform();
    // The raw transform pointer is captured safely only because the tween sits on the same object
    // and goes away with it.
    tap->getter = [handTransform] { return handTransform->LocalScale(); };
    tap->setter = [handTransform](const Vector3& scale) { handTransform->SetLocalScale(scale); };
    tap->SetEnabled(false);

    tutorial->pointer = hand;
    tutorial->posTween = glide;
    tutorial->scaleTween = tap;
    return tutorial;
}
