/*
 * Builds two overlay hierarchies in code and wires their parts into a loader component. Both
 * builders share the star and text helpers and differ in the loader type and the extra version
 * line. Each sets the loader's fields first and activates the root last.
 */
#include "ui/transitions/LoaderTemplate.h"

#include <string>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/transitions/SplashLoader.h"
#include "ui/transitions/UILoader.h"

namespace {

// The alpha of 0.7 lets the screen behind show through dimly.
constexpr engine::Color kBackdrop{0.05f, 0.07f, 0.15f, 0.7f};
constexpr engine::Color kStar{1.0f, 0.8f, 0.25f, 1.0f};
constexpr engine::Vector2 kStarSize{120, 120};
constexpr engine::Vector2 kTextSize{800, 60};
// A centred star 120 high reaches 60 below the middle; text 60 high centred here spans 80 to 140
// below, leaving a gap of 20.
constexpr float kTextBelowStar = -110;
constexpr float kVersionFromBottom = 40;
constexpr int kFontSize = 30;

// The callers pass different art names, although the shape and colour are the same.
engine::Image* MakeStar(engine::GameObject* root, const std::string& artName) {
    engine::GameObject* star = engine::RectTransform::CreateObject("Loader", root->GetTransform());
    engine::RectTransform::Of(star)->SetSizeDelta(kStarSize);
    engine::ShapeStyle shape;
    shape.kind = engine::ShapeKind::Star;
    shape.fill = kStar;
    auto* image = star->AddComponent<engine::Image>();
    image->SetSprite(engine::ArtKit::Current().Shape(shape, artName));
    // The star is decoration and should not catch taps.
    image->SetRaycastTarget(false);
    return image;
}

// The offset y is measured from the anchor, so {0.5, 0.5} places the text from the middle and
// {0.5, 0} from the bottom edge. The label starts empty.
engine::Text* MakeText(engine::GameObject* root, const char* name, engine::Vector2 anchor, float y) {
    engine::GameObject* object = SceneKit::Object(name, root->GetTransform(), anchor, {0, y}, kTextSize);
    return SceneKit::AddLabel(object, "", {kFontSize});
}

}  // namespace

engine::GameObject* LoaderTemplate::Build(engine::Transform* parent) {
    engine::GameObject* root = SceneKit::OverlayRoot("Loader", parent, kBackdrop);
    auto* loader = root->AddComponent<UILoader>();
    loader->isActiveOnStart = false;
    loader->Loader = MakeStar(root, "Loader/Star");
    loader->LoaderText = MakeText(root, "LoaderText", {0.5f, 0.5f}, kTextBelowStar);
    // Comes last so that code run on activation finds isActiveOnStart and the references already
    // set.
    root->SetActive(true);
    return root;
}

engine::GameObject* LoaderTemplate::BuildSplash(engine::Transform* parent) {
    engine::GameObject* root = SceneKit::OverlayRoot("SplashLoader", parent, kBackdrop);
    auto* loader = root->AddComponent<SplashLoader>();
    loader->isActiveOnStart = false;
    loader->Loader = MakeStar(root, "SplashLoader/Star");
    loader->LoaderText = MakeText(root, "LoaderText", {0.5f, 0.5f}, kTextBelowStar);
    loader->VersionText = MakeText(root, "VersionText", {0.5f, 0.0f}, kVersionFromBottom);
    // Only the version line is switched off; the rest of the overlay becomes active with the root.
    loader->VersionText->GetGameObject()->SetActive(false);
    root->SetActive(true);
    return root;
}
