/*
 * Builds the activity selection screen in code: scenery, title, back button, a sideways scroll
 * row, the sounds and the manager that runs them. Build makes no tiles itself; it gives the
 * manager a callback that makes one hidden tile each time it is called. Control comes back through
 * engine::Ref handles: a tile's button calls the manager's OnClick with that tile's key, and the
 * back button calls OnBack. The order of creation matters throughout, because later siblings are
 * drawn in front of earlier ones.
 */
#include "main_menu/activity_selection/ActivitySelectionScene.h"

#include <memory>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedText.h"
#include "main_menu/activity_selection/ActivityCabin.h"
#include "main_menu/activity_selection/ActivityData.h"
#include "main_menu/activity_selection/ActivitySelectionData.h"
#include "main_menu/activity_selection/ActivitySelectionManager.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using Data = ActivitySelectionData;

constexpr const char* kClapper = "\xF0\x9F\x8E\xAC";  // the rewarded-ad mark
constexpr Color kSky{0.62f, 0.85f, 0.99f, 1};
constexpr Color kGrass{0.52f, 0.80f, 0.42f, 1};
constexpr Color kInk{0.22f, 0.16f, 0.40f, 1};
constexpr Color kRing{1, 1, 1, 0.85f};
constexpr Color kRingFill{0.36f, 0.78f, 0.36f, 1};
constexpr Color kBadge{0.98f, 0.30f, 0.40f, 1};
// Shared by the white track and the green fill, so that the fill covers the track exactly.
constexpr int kRingPixels = 190;

// One decoration. `anchor` is a fraction of the canvas, with {0, 0} at the bottom left, and
// `offset` shifts the picture from that point. The sun at {1, 1} with {-80, -80} sits 80 in and 80
// down from the top right corner on a screen of any size.
struct Scenery {
    const char* name;
    const char* emoji;
    int pixels;
    Vector2 anchor;
    Vector2 offset;
};
// The items with an anchor y of 0 are lifted by 60 to 80, which places them inside the 180-high
// grass band.
constexpr Scenery kScenery[] = {
    {"Sun", "\xF0\x9F\x8C\x9E", 100, {1, 1}, {-80, -80}},
    {"Cloud", "\xE2\x98\x81\xEF\xB8\x8F", 100, {0.2f, 0.78f}, {0, 0}},
    {"SmallCloud", "\xE2\x98\x81\xEF\xB8\x8F", 80, {0.8f, 0.75f}, {0, 0}},
    {"Tulip", "\xF0\x9F\x8C\xB7", 80, {0.1f, 0}, {0, 70}},
    {"Tree", "\xF0\x9F\x8C\xB3", 120, {0.3f, 0}, {0, 80}},
    {"Blossom", "\xF0\x9F\x8C\xBC", 70, {0.55f, 0}, {0, 60}},
    {"Snail", "\xF0\x9F\x90\x8C", 70, {0.72f, 0}, {0, 60}},
    {"Sunflower", "\xF0\x9F\x8C\xBB", 90, {0.9f, 0}, {0, 75}},
};

// The function-local static builds the list on the first call, and later builds of the scene share
// it. The tags are the manager's own constants, so the two sides cannot drift apart in spelling.
std::shared_ptr<const AudioComponentData> Sounds() {
    static const auto sounds = [] {
        auto data = std::make_shared<AudioComponentData>();
        data->audioFiles = {
            {.CustomTriggerTag = ActivitySelectionManager::kTitleTag,
             .ClipToPlay =
                 InstrumentSounds::OrTone(InstrumentSounds::Chime("ActivityTitle"), "ActivityTitle", 659.25, 0.4)},
            {.CustomTriggerTag = ActivitySelectionManager::kAutoScrollTag,
             .ClipToPlay = InstrumentSounds::Whoosh("ActivityScroll", 0.6)},
            {.CustomTriggerTag = ActivitySelectionManager::kClickTag, .ClipToPlay = SoundSynth::Tap("ActivityTap")},
        };
        // Returned as a pointer to const, since each caller gets the same object and must not
        // change it.
        return std::shared_ptr<const AudioComponentData>(std::move(data));
    }();
    return sounds;
}

// Draws a shape as wide as it is high. The ring and the star pass an `innerRatio`; the plain
// circle leaves it at 0.
engine::SpritePtr Round(engine::ShapeKind kind, int size, Color fill, float innerRatio = 0.0f) {
    engine::ShapeStyle shape;
    shape.kind = kind;
    shape.width = shape.height = size;
    shape.fill = fill;
    shape.innerRatio = innerRatio;
    return engine::ArtKit::Current().Shape(shape);
}

// Takes a decoration out of hit testing, so it does not catch a press or drag meant for what lies
// under it. It returns the same image so that it can wrap the call that made it.
engine::Image* Quiet(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

// One hidden tile; the controller names, fills and shows it.
ActivityCabin* BuildTile(engine::Transform* parent, const engine::Ref<ActivitySelectionManager>& manager) {
    auto& art = engine::ArtKit::Current();
    // Every tile starts at the same spot, the left middle of its parent, so it has to be moved
    // before several can be seen side by side.
    engine::GameObject* tile =
        SceneKit::Object("Tile", parent, {0, 0.5f}, {0, 0}, {Data::kTileWidth, Data::kTileHeight});
    tile->SetActive(false);
    auto* cabin = tile->AddComponent<ActivityCabin>();
    cabin->card = tile->AddComponent<engine::Image>();
    auto* button = tile->AddComponent<engine::Button>();
    // The key is read when the tap comes, not now, because the tile has no name yet. Both Refs are
    // tested first, so a tap does nothing if either object is no longer there.
    button->OnClick().Add([manager, ref = engine::Ref<ActivityCabin>(cabin)] {
        if (manager && ref) manager->OnClick(ref->Key());
    });

    // The ring sits behind the picture, so the picture stays whole while it fills.
    engine::GameObject* ring =
        Quiet(SceneKit::Picture("Progress", tile->GetTransform(),
                                Round(engine::ShapeKind::Ring, kRingPixels, kRing, 0.82f), {0.5f, 0.5f}, {0, 34}))
            ->GetGameObject();
    // A child of the track, so switching the track on or off takes the fill with it.
    engine::Image* fill =
        Quiet(SceneKit::Picture("Fill", ring->GetTransform(),
                                Round(engine::ShapeKind::Ring, kRingPixels, kRingFill, 0.82f), {0.5f, 0.5f}, {0, 0}));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    cabin->ThumbnailProgressionImage = ring;
    cabin->progressFill = fill;

    cabin->Thumbnail = Quiet(SceneKit::Picture("Thumbnail", tile->GetTransform(), nullptr, {0.5f, 0.5f}, {0, 34}));
    // The picture is made without a sprite to take a size from, so its square box is set here and
    // holds for whatever image is put in later.
    SceneKit::Place(cabin->Thumbnail->GetGameObject(), {0, 34},
                    {float(Data::kPicturePixels), float(Data::kPicturePixels)});

    // The box is 16 narrower than the tile, which leaves 8 free on each side.
    engine::GameObject* caption =
        SceneKit::Object("Caption", tile->GetTransform(), {0.5f, 0}, {0, 50}, {Data::kTileWidth - 16, 80});
    SceneKit::LabelStyle style{44, Color::White()};
    style.outline = kInk;
    style.outlineWidth = 4;
    cabin->Name = SceneKit::AddLabel(caption, "", style);
    cabin->Name->SetFontStyle(engine::Text::FontStyle::Bold);
    // Long names ("Big & Small") shrink to one line rather than wrapping under the tile's edge.
    cabin->Name->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    cabin->Name->SetResizeTextForBestFit(true);
    // The upper limit equals the label style's 44, so short names keep the full size, while long
    // ones may go down to 28 and no further.
    cabin->Name->SetResizeTextMaxSize(44);
    cabin->Name->SetResizeTextMinSize(28);

    // The badge hangs at the top right and the ad mark at the top left, so a tile can show both at
    // once. Both start switched off.
    engine::GameObject* badge =
        Quiet(SceneKit::Picture("New", tile->GetTransform(), Round(engine::ShapeKind::Star, 96, kBadge, 0.55f), {1, 1},
                                {-14, -14}))
            ->GetGameObject();
    SceneKit::AddLabel(SceneKit::Object("NewText", badge->GetTransform(), {0.5f, 0.5f}, {0, -2}, {90, 40}), "NEW",
                       {22, Color::White()})
        ->SetFontStyle(engine::Text::FontStyle::Bold);
    badge->SetActive(false);
    cabin->newTextUI = badge;

    engine::GameObject* ad =
        Quiet(SceneKit::Picture("AdIcon", tile->GetTransform(), Round(engine::ShapeKind::Circle, 76, Color::White()),
                                {0, 1}, {22, -22}))
            ->GetGameObject();
    Quiet(SceneKit::Picture("Clapper", ad->GetTransform(), art.Emoji(kClapper, 52), {0.5f, 0.5f}, {0, 0}));
    ad->SetActive(false);
    cabin->AdIcon = ad;
    return cabin;
}

void BuildScenery(engine::Transform* canvas) {
    auto& art = engine::ArtKit::Current();
    // The width of 0 is added to the span between the anchors set next, which run from the left
    // edge to the right, so the band is as wide as the canvas. Its height of 180 centred at 90
    // puts its lower edge on the bottom of the screen.
    engine::GameObject* grass = SceneKit::Object("Grass", canvas, {0.5f, 0}, {0, 90}, {0, 180});
    RectTransform::Of(grass)->SetAnchors({0, 0}, {1, 0});
    Quiet(grass->AddComponent<engine::Image>())
        ->SetSprite(SceneKit::RoundedRect("ActivitySelection/Grass", {512, 180}, kGrass, 0));
    // Placed by fractions of the screen, so they keep clear of the title and the row in both orientations.
    for (const Scenery& item : kScenery) {
        Quiet(SceneKit::Picture(item.name, canvas, art.Emoji(item.emoji, item.pixels), item.anchor, item.offset));
    }
}

}  // namespace

void ActivitySelectionScene::Build() {
    auto& art = engine::ArtKit::Current();
    const auto* screen = engine::Screen::Current();
    // With no current screen, or a square one, the landscape layout is used. The choice is made
    // once per build, so turning the device later does not change the layout of this scene.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Data::Layout& layout = portrait ? Data::kPortrait : Data::kLandscape;
    const SceneStage stage = SceneStage::Build(kName, kSky, SceneStage::OverlayPixels());
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;
    // Comes first so that the title, the back button and the row lie in front of the scenery.
    BuildScenery(canvas);

    engine::TextStyle titleStyle;
    titleStyle.pixelSize = 68;
    titleStyle.bold = true;
    titleStyle.outlineColor = kInk;
    titleStyle.outlineWidth = 5;
    // The title is text drawn into a sprite at this moment, so another language shows only after
    // the scene is built again. The English words are used when there is no localized text.
    engine::GameObject* logo =
        Quiet(SceneKit::Picture(
                  "Logo", canvas,
                  art.Text(LocalizedText::GetLocalizedText("SelectionTitle").value_or("Let's play!"), titleStyle),
                  {0.5f, 1}, {0, -100}))
            ->GetGameObject();

    engine::Button* back = SceneKit::BackButton(canvas);

    engine::GameObject* view =
        SceneKit::Object("ScrollView", canvas, {0.5f, 0.5f}, {0, layout.rowY}, {0, Data::BandHeight(layout.rows)});
    RectTransform::Of(view)->SetAnchors({0, 0.5f}, {1, 0.5f});
    // A clear picture, so a drag between tiles still moves the row.
    view->AddComponent<engine::Image>()->SetColor(Color::Clear());
    // Cuts off tiles that have been scrolled outside the band.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject* content = RectTransform::CreateObject("Content", view->GetTransform());
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetViewport(RectTransform::Of(view));

    auto* soundsObject = engine::GameObject::Create("Sounds", root->GetTransform());
    auto* sounds = soundsObject->AddComponent<AudioController>();
    sounds->audioData = Sounds();

    auto* managerObject = engine::GameObject::Create("ActivitySelectionManager", root->GetTransform());
    auto* manager = managerObject->AddComponent<ActivitySelectionManager>();
    // The manager keeps plain pointers, so both lists must outlive it. `data` starts on the
    // Merrowin list, which means it is not null even before the manager makes its own choice.
    manager->MossyPip_Data = &ActivityData::MossyPip();
    manager->Merrowin_Data = &ActivityData::Merrowin();
    manager->data = &ActivityData::Merrowin();
    // The callback is stored inside the manager it refers to, and it passes the same Ref on to the
    // button handler of each tile it builds.
    manager->tileTemplate = [ref = engine::Ref<ActivitySelectionManager>(manager)](engine::Transform* parent) {
        return BuildTile(parent, ref);
    };
    manager->scrollRect = scroll;
    manager->content = RectTransform::Of(content);
    // Taken from the same layout as the band's height above; the two must agree or the stacked
    // tiles would not fit the band.
    manager->rows = layout.rows;
    manager->audioController = sounds;
    manager->logoObj = logo;
    manager->backButton = back;
    back->OnClick().Add([ref = engine::Ref<ActivitySelectionManager>(manager)] {
        if (ref) ref->OnBack();
    });

    SceneSystems::Place(root->GetTransform());
    // Switched on last, so whatever runs on activation finds the manager's fields already filled.
    root->SetActive(true);
}
