/*
 * Builds one wheel cabin as a tree of UI objects and fills in the FerrisCabin that runs it. Build
 * stacks the hanger, body, two roofs, window, picture, progress ring, lamp, stars, ad marker and
 * caption, storing in the cabin those that change later. Creation order matters because later
 * siblings are drawn over earlier ones. A button on the cabin's root passes each press to the
 * wheel controller.
 */
#include "main_menu/FerrisCabinBuilder.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/localization/LocalizedText.h"
#include "main_menu/FerrisCabin.h"
#include "main_menu/FerrisWheelController.h"
#include "main_menu/MainMenuTable.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using engine::Color;
using engine::Vector2;
using MainMenuTable::kCabinSize;

constexpr Color kLampColours[] = {
    {1.0f, 0.95f, 0.55f, 1}, {1.0f, 0.60f, 0.35f, 1}, {1.0f, 0.45f, 0.70f, 1}, {0.55f, 0.90f, 1.0f, 1}};
constexpr Color kStarColour{1.0f, 0.84f, 0.20f, 1};
constexpr Color kCaptionRim{0.15f, 0.12f, 0.25f, 1};

engine::ShapeStyle Shape(engine::ShapeKind kind, int width, int height, Color fill) {
    engine::ShapeStyle style;
    style.kind = kind;
    style.width = width;
    style.height = height;
    style.fill = fill;
    return style;
}

engine::Image* ShapePicture(const std::string& name, engine::Transform* parent, const engine::ShapeStyle& style,
                            Vector2 position) {
    engine::Image* picture =
        SceneKit::Picture(name, parent, engine::ArtKit::Current().Shape(style), {0.5f, 0.5f}, position);
    // Decorations ignore touches, so a press on any of them reaches the button on the cabin's
    // root.
    picture->SetRaycastTarget(false);
    return picture;
}

// The roof is 16 wider than the cabin, 8 over each side, and is centred on the top edge, so half
// of its height stands above the body.
engine::GameObject* Roof(const std::string& name, engine::Transform* cabin, Color fill, float corner) {
    engine::ShapeStyle style = Shape(engine::ShapeKind::RoundedRectangle, int(kCabinSize.x) + 16, 34, fill);
    style.cornerRadius = corner;
    style.outline = Color{0, 0, 0, 0.18f};
    style.outlineWidth = 3;
    return ShapePicture(name, cabin, style, {0, kCabinSize.y / 2})->GetGameObject();
}

void AddRing(FerrisCabin* cabin, engine::Transform* parent) {
    // The ring is 12 wider than the window disc, which adds 22 to the picture size against 34
    // here, so its edge shows around the window.
    const int size = MainMenuTable::kPictureSize + 34;
    engine::ShapeStyle track = Shape(engine::ShapeKind::Ring, size, size, Color{1, 1, 1, 0.45f});
    track.innerRatio = 0.84f;
    engine::Image* ring = ShapePicture("ProgressRing", parent, track, {0, 6});
    // Copied from the track so that the green band covers the pale one exactly; only the colour
    // differs.
    engine::ShapeStyle fill = track;
    fill.fill = Color{0.20f, 0.85f, 0.35f, 1};
    // This must stay the ring's first child, because FerrisCabin::ProgressFill takes child 0 as
    // the part to fill.
    engine::Image* progress = ShapePicture("Fill", ring->GetTransform(), fill, {0, 0});
    progress->SetType(engine::Image::Type::Filled);
    progress->SetFillMethod(engine::Image::FillMethod::Radial360);
    progress->SetFillOrigin(2);  // from the top
    progress->SetFillAmount(0.0f);
    // Hidden until the cabin's EnableIconBuffer shows it.
    ring->GetGameObject()->SetActive(false);
    cabin->ThumbnailProgressionImage = ring->GetGameObject();
}

// The table's caption for a key; a key without one reads as its words.
std::string CaptionOf(const std::string& key) {
    // The first exact match wins, and case counts.
    for (const auto& picture : MainMenuTable::kPictures) {
        if (key == picture.key) return picture.caption;
    }
    return ComponentExtensions::SpacesFromCamel(key);
}

}  // namespace

FerrisCabin* FerrisCabinBuilder::Build(const std::string& key, const char* emoji, Color body, Color roof,
                                       engine::Transform* wheel, Roofs& roofs) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* object = SceneKit::Object(key, wheel, {0.5f, 0.5f}, {0, 0}, kCabinSize);
    engine::Transform* cabinAt = object->GetTransform();

    // The hanger up to the seat on the rim.
    ShapePicture("Hanger", cabinAt, Shape(engine::ShapeKind::RoundedRectangle, 8, 40, Color{0.35f, 0.30f, 0.35f, 1}),
                 {0, kCabinSize.y / 2 + 22});
    engine::ShapeStyle gondola = Shape(engine::ShapeKind::RoundedRectangle, int(kCabinSize.x), int(kCabinSize.y), body);
    gondola.cornerRadius = 30;
    gondola.outline = Color::White();
    gondola.outlineWidth = 6;
    auto* face = object->AddComponent<engine::Image>();
    face->SetSprite(art.Shape(gondola));
    // Both roofs lie in the same place and differ only in corner radius. Neither is hidden here;
    // the caller receives both through roofs and can switch between them.
    roofs.merrowin = Roof("MerrowinRoof", cabinAt, roof, 16);
    roofs.mossyPip = Roof("MossyPipRoof", cabinAt, roof, 6);

    auto* cabin = object->AddComponent<FerrisCabin>();
    cabin->LabelName = key;
    engine::ShapeStyle window = Shape(engine::ShapeKind::Circle, MainMenuTable::kPictureSize + 22,
                                      MainMenuTable::kPictureSize + 22, Color{1, 1, 1, 0.85f});
    ShapePicture("Window", cabinAt, window, {0, 6});
    // The key is passed along as the sprite's name, which FerrisCabin::Key later reads back to
    // identify the cabin.
    engine::Image* picture = SceneKit::Picture("Thumbnail", cabinAt, art.Emoji(emoji, MainMenuTable::kPictureSize, key),
                                               {0.5f, 0.5f}, {0, 6});
    picture->SetRaycastTarget(false);
    cabin->Thumbnail = picture;
    // Goes through SetImage although the picture already shows this sprite, because ReloadImage
    // restores from the cabin's stored copy and would otherwise leave the picture empty.
    cabin->SetImage(picture->GetSprite());
    AddRing(cabin, cabinAt);

    // A lamp on the roof blinks through its colours.
    for (std::size_t i = 0; i < std::size(kLampColours); ++i) {
        engine::ShapeStyle lamp = Shape(engine::ShapeKind::Circle, 26, 26, kLampColours[i]);
        lamp.outline = Color::White();
        lamp.outlineWidth = 3;
        // The order of the colours is the order of the blinking. StartAnim shows the first one
        // once and then cycles through the other three.
        cabin->animationSprites.push_back(art.Shape(lamp));
    }
    // The lamp starts on frame 0, so it has a picture even before StartAnim is run.
    engine::Image* lamp =
        SceneKit::Picture("Lamp", cabinAt, cabin->animationSprites[0], {0.5f, 0.5f}, {0, kCabinSize.y / 2 + 4});
    lamp->SetRaycastTarget(false);
    cabin->thumbnailImage = lamp;
    // Three stars stand in a row at -26, 0 and 26, 18 above the bottom edge.
    for (int i = -1; i <= 1; ++i) {
        engine::ShapeStyle star = Shape(engine::ShapeKind::Star, 24, 24, kStarColour);
        star.outline = Color::White();
        star.outlineWidth = 2;
        ShapePicture("CabinStar", cabinAt, star, {26.0f * float(i), -kCabinSize.y / 2 + 18});
    }

    engine::GameObject* adIcon = SceneKit::Object("AdIcon", cabinAt, {1, 1}, {-8, -8}, {48, 48});
    adIcon->AddComponent<engine::Image>()->SetSprite(art.Emoji("\xF0\x9F\x8E\xAC", 48));
    adIcon->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Off by default; the cabin's OnEnable turns it on when the rewarded-ad map says so.
    adIcon->SetActive(false);
    cabin->AdIcon = adIcon;

    engine::GameObject* caption = SceneKit::Object("Caption", cabinAt, {0.5f, 0}, {0, -30}, {kCabinSize.x + 60, 60});
    SceneKit::LabelStyle style{22};
    style.outline = kCaptionRim;
    style.outlineWidth = 3;
    // The text carries a lookup key and a readable caption, joined by a colon. LocalizedText is
    // added to the same object further down, once the label exists.
    cabin->Name = SceneKit::AddLabel(caption, "Cabin_" + key + ":" + CaptionOf(key), style);
    // A long caption shrinks to one line rather than running into the cabin below.
    cabin->Name->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    cabin->Name->SetResizeTextForBestFit(true);
    cabin->Name->SetResizeTextMaxSize(22);
    cabin->Name->SetResizeTextMinSize(14);
    caption->AddComponent<LocalizedText>();

    engine::Ref<FerrisCabin> ref(cabin);
    // The press handler checks its Ref first, so a destroyed cabin is ignored. The bounce leaves z
    // alone because the cabin is flat, and it plays even when there is no wheel controller to
    // receive the press.
    object->AddComponent<engine::Button>()->OnClick().Add([ref] {
        if (!ref) return;
        // The cabin answers the finger with a bounce.
        engine::TransformTweens::PunchScale(ref->GetTransform(), {0.12f, 0.12f, 0}, 0.3);
        if (auto* wheelController = FerrisWheelController::Instance()) wheelController->OnClick(ref.Get());
    });
    return cabin;
}
