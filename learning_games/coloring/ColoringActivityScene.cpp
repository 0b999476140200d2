/*
 * Assembles the colouring screen as a tree of engine objects and hands its parts to the
 * ColoringActivityManager that runs it. Build picks a layout from the window's shape, creates the
 * stage, then the page, the palette, the buttons and the overlays, and fills the manager's fields
 * before switching the panel on. Buckets are not placed during the build; the manager receives a
 * factory that makes them on request. User input reaches the manager and the buckets through
 * handlers that test their reference before using it.
 */
#include "learning_games/coloring/ColoringActivityScene.h"

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "learning_games/coloring/ColorPrefab.h"
#include "learning_games/coloring/ColoringActivityTable.h"
#include "learning_games/coloring/ColoringActivityManager.h"
#include "learning_games/coloring/ColoringData.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/audio/SoundSynth.h"
#include "ui/drag/PinchZoom.h"
#include "ui/drag/UIDraggable.h"
#include "ui/panels/UIPanel.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using Data = ColoringActivityTable;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kBackdrop{0.99f, 0.93f, 0.80f, 1};
constexpr Color kPaper = Color::White();
constexpr Color kFrame{0.95f, 0.62f, 0.35f, 1};
constexpr Color kPaletteBack{1, 1, 1, 0.6f};
constexpr Color kShadow{0.35f, 0.22f, 0.10f, 1};
constexpr int kButtonPixels = 96;

constexpr const char* kSaveEmoji = "\xF0\x9F\x93\xB7";                 // camera
constexpr const char* kGalleryEmoji = "\xF0\x9F\x96\xBC\xEF\xB8\x8F";  // framed picture
constexpr const char* kPrevEmoji = "\xE2\xAC\x85\xEF\xB8\x8F";         // left arrow
constexpr const char* kNextEmoji = "\xE2\x9E\xA1\xEF\xB8\x8F";         // right arrow

// The clip set is made on the first call and kept in a static, so later builds of the scene share
// the same data. It is handed out as const because several controllers may point at it. The tags
// come from the table, and a sound can only be found under the same constant.
std::shared_ptr<const AudioComponentData> Sounds() {
    static const auto sounds = [] {
        auto data = std::make_shared<AudioComponentData>();
        data->audioFiles = {
            {.CustomTriggerTag = Data::kIntroTag,
             .ClipToPlay = InstrumentSounds::OrTone(InstrumentSounds::Chime("Colouring"), "Colouring", 659.25, 0.4)},
            {.CustomTriggerTag = Data::kColourTag,
             .ClipToPlay = InstrumentSounds::OrTone(InstrumentSounds::Pop("ColorSound"), "ColorSound", 523.25, 0.2)},
            {.CustomTriggerTag = Data::kClickTag, .ClipToPlay = SoundSynth::Tap("ColoringClick")},
        };
        return std::shared_ptr<const AudioComponentData>(std::move(data));
    }();
    return sounds;
}

// Any innerRatio above 0 turns the disc into a ring; the default 0 gives a filled circle. Width
// and height are both size, so the shape stays round.
engine::ShapeStyle Round(int size, Color fill, float innerRatio = 0) {
    engine::ShapeStyle shape;
    shape.kind = innerRatio > 0 ? engine::ShapeKind::Ring : engine::ShapeKind::Circle;
    shape.width = shape.height = size;
    shape.fill = fill;
    shape.innerRatio = innerRatio;
    return shape;
}

// One paint bucket: a shadow, the colour blob (white, tinted by its colour) and the ring shown while picked.
ColorPrefab* MakeBucket(engine::Transform* parent, engine::ToggleGroup* group) {
    auto& art = engine::ArtKit::Current();
    // The sizes nest: with a bucket of 96 the shadow and ring are 96 pixels across and the paint
    // is 96 - 16 = 80, which leaves an 8 pixel margin round the paint for the ring to show in.
    const int size = static_cast<int>(Data::kBucketSize);
    engine::GameObject* item =
        SceneKit::Object("Bucket", parent, {0.5f, 0.5f}, {0, 0}, {Data::kBucketSize, Data::kBucketSize});
    // The bucket stays inactive until its toggle and ColorPrefab are fully wired, so neither is
    // switched on with empty fields.
    item->SetActive(false);
    engine::Image* shadow =
        SceneKit::Picture("Shadow", item->GetTransform(), art.Shape(Round(size, kShadow)), {0.5f, 0.5f}, {4, -6});
    // Shadow and ring take no raycasts; touches are left to the paint blob, which is the toggle's
    // target graphic.
    shadow->SetRaycastTarget(false);
    engine::Image* blob = SceneKit::Picture("Paint", item->GetTransform(), art.Shape(Round(size - 16, Color::White())),
                                            {0.5f, 0.5f}, {0, 0});
    engine::Image* ring = SceneKit::Picture("Highlight", item->GetTransform(),
                                            art.Shape(Round(size, Color::White(), 0.8f)), {0.5f, 0.5f}, {0, 0});
    ring->SetRaycastTarget(false);
    ring->GetGameObject()->SetActive(false);
    auto* toggle = item->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(blob);
    toggle->SetGroup(group);
    auto* bucket = item->AddComponent<ColorPrefab>();
    bucket->PaletteColor = blob;
    bucket->BucketShadow = shadow;
    bucket->toggleHighlight = ring->GetGameObject();
    // The handler is added after the three picture fields are set, so a change of the toggle finds
    // a complete bucket. It holds a Ref and tests it, which makes a late event a no-op instead of
    // a call through a dead pointer.
    toggle->OnValueChanged().Add([ref = engine::Ref<ColorPrefab>(bucket)](bool on) {
        if (ref) ref->OnValueChanged(on);
    });
    item->SetActive(true);
    return bucket;
}

// Keeps the size, white rim and emoji scale equal for the arrows and the save button; callers
// choose only the place and the fill.
engine::Button* RoundButton(const char* name, engine::Transform* parent, const char* emoji, Vector2 anchor,
                            Vector2 position, Color fill) {
    SceneKit::RoundStyle style;
    style.size = kButtonPixels;
    style.fill = fill;
    style.rim = Color::White();
    style.rimWidth = 5;
    style.emojiPixels = 60;
    return SceneKit::RoundButton(name, parent, emoji, anchor, position, style);
}

// Makes one full-page picture layer. isActiveOnStart is cleared before the object is switched on,
// so the flag is already in place when the UIPanel becomes active.
engine::RawImage* Buffer(const char* name, engine::Transform* page) {
    engine::GameObject* object = RectTransform::CreateObject(name, page, false);
    RectTransform::Of(object)->StretchToParent();
    object->AddComponent<engine::CanvasGroup>();
    auto* image = object->AddComponent<engine::RawImage>();
    object->AddComponent<UIPanel>()->isActiveOnStart = false;
    object->SetActive(true);
    return image;
}

}  // namespace

void ColoringActivityScene::Build() { Build(ColoringData::FromArtKit()); }

void ColoringActivityScene::Build(std::shared_ptr<const ColoringData> data) {
    const auto* screen = engine::Screen::Current();
    // Portrait needs a window strictly taller than wide. A square window, or no current screen at
    // all, gets the landscape layout.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Data::Layout& layout = portrait ? Data::kPortrait : Data::kLandscape;
    auto& art = engine::ArtKit::Current();
    // Any other shape of window keeps the whole layout on screen.
    const SceneStage stage = SceneStage::Build(kName, kBackdrop, SceneStage::OverlayExpanded(layout.reference));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    sounds->audioData = Sounds();

    // The page: a frame round the paper, and the two buffers on a page that zooms and pans inside the paper.
    const Vector2 framed = layout.pageSize + Vector2{2 * Data::kFrameWidth, 2 * Data::kFrameWidth};
    // The frame adds 12 on each side: a landscape page of 840 x 630 gives a panel of 864 x 654,
    // and a portrait page of 680 x 510 gives 704 x 534, still inside the 720 wide reference.
    engine::GameObject* panelObject =
        SceneKit::Object("ColoringPanel", canvas, {0.5f, 0.5f}, layout.pagePosition, framed);
    // Held inactive until the end of the build, because the manager is added to this object and
    // its fields are assigned one by one.
    panelObject->SetActive(false);
    // The two orientations use different sprite names because their frames differ in size; one
    // shared name would stand for two shapes.
    SceneKit::StretchedPicture(
        "Frame", panelObject->GetTransform(),
        SceneKit::RoundedRect("Coloring/Frame" + std::string(portrait ? "Tall" : ""), framed, kFrame, 30))
        ->SetRaycastTarget(false);
    engine::GameObject* paperObject =
        SceneKit::Object("Paper", panelObject->GetTransform(), {0.5f, 0.5f}, {0, 0}, layout.pageSize);
    paperObject->AddComponent<engine::Image>()->SetColor(kPaper);
    // The mask belongs to the paper, not to the page, so it stays put while the page zooms and
    // pans beneath it and keeps the drawing off the frame.
    paperObject->AddComponent<engine::RectMask2D>();
    engine::GameObject* page = RectTransform::CreateObject("Page", paperObject->GetTransform());
    RectTransform::Of(page)->StretchToParent();
    // Zoom and drag act on the common parent of both buffers, so the two layers move as one and
    // stay aligned pixel for pixel.
    page->AddComponent<PinchZoom>();
    page->AddComponent<UIDraggable>();
    // Both buffers fill the page. The page sizes 840 x 630 and 680 x 510 are 4:3 like the 1024 x
    // 768 pictures, so stretching does not distort them; a new page size must keep that ratio.
    engine::RawImage* buffer1 = Buffer("Buffer1", page->GetTransform());
    engine::RawImage* buffer2 = Buffer("Buffer2", page->GetTransform());

    // The palette: a scrolling strip of buckets.
    engine::GameObject* paletteBack = SceneKit::Panel("Palette", canvas, {0, 0}, layout.paletteSize, kPaletteBack, 40,
                                                      portrait ? "Coloring/PaletteRow" : "Coloring/Palette")
                                          ->GetGameObject();
    auto* paletteRect = RectTransform::Of(paletteBack);
    // Minimum and maximum anchor are the same point, so the strip keeps its fixed size and
    // palettePosition is an offset from that point: the middle of the left edge in landscape, of
    // the bottom edge in portrait.
    paletteRect->SetAnchors(layout.paletteAnchor, layout.paletteAnchor);
    paletteRect->SetAnchoredPosition(layout.palettePosition);
    paletteBack->AddComponent<engine::RectMask2D>();
    auto* scroll = paletteBack->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = RectTransform::CreateObject("PaletteContainer", paletteBack->GetTransform());
    auto* contentRect = RectTransform::Of(content);
    // Held by the base type so that the spacing and child settings after the branch are written
    // once for both directions.
    engine::HorizontalOrVerticalLayoutGroup* strip = nullptr;
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    if (layout.paletteRow) {
        // The row is pinned to the left edge and stretched in height. With the pivot on the left,
        // the width set by the fitter grows to the right. Eleven buckets would need 11 * 96 + 10 *
        // 14 + 32 = 1228, more than the 690 of the strip, hence the scrolling.
        contentRect->SetAnchors({0, 0}, {0, 1});
        contentRect->SetPivot({0, 0.5f});
        strip = content->AddComponent<engine::HorizontalLayoutGroup>();
        strip->SetPadding({16, 16, 12, 12});
        strip->SetChildAlignment(engine::TextAnchor::MiddleLeft);
        fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    } else {
        // The column mirrors the row: pinned to the top, stretched in width and growing downwards.
        // The same 1228 compares with a strip height of 540.
        contentRect->SetAnchors({0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1});
        strip = content->AddComponent<engine::VerticalLayoutGroup>();
        strip->SetPadding({12, 12, 16, 16});
        strip->SetChildAlignment(engine::TextAnchor::UpperCenter);
        fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    }
    contentRect->SetAnchoredPosition({0, 0});
    strip->SetSpacing(Data::kBucketSpacing);
    // The layout group only positions the buckets. Letting it control or expand them would change
    // their 96 x 96 size, which the round sprites are drawn for.
    strip->SetChildControlWidth(false);
    strip->SetChildControlHeight(false);
    strip->SetChildForceExpandWidth(false);
    strip->SetChildForceExpandHeight(false);
    // The group lives on the content object and is passed to each bucket made by the factory
    // below, which is what ties the separate toggles into one choice.
    auto* group = content->AddComponent<engine::ToggleGroup>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(paletteRect);
    // Scrolling is allowed only along the strip, so exactly one of the two directions is on.
    scroll->SetHorizontal(layout.paletteRow);
    scroll->SetVertical(!layout.paletteRow);

    // Arrows beside (or below) the page, save and gallery top right, back top left.
    engine::Button* prev =
        RoundButton("ArrowPrev", canvas, kPrevEmoji, {0.5f, 0.5f}, layout.prevPosition, {0.45f, 0.70f, 0.95f, 1});
    engine::Button* next =
        RoundButton("ArrowNext", canvas, kNextEmoji, {0.5f, 0.5f}, layout.nextPosition, {0.45f, 0.70f, 0.95f, 1});
    engine::Button* save =
        RoundButton("ScreenshotButton", canvas, kSaveEmoji, {1, 1}, {-70, -70}, {0.55f, 0.80f, 0.45f, 1});
    // The icon sits 120 units from the save button, to its left in portrait and below it in
    // landscape; both are 96 wide, so they do not overlap.
    engine::Image* gallery = SceneKit::Picture("GalleryIcon", canvas, art.Emoji(kGalleryEmoji, 96), {1, 1},
                                               portrait ? Vector2{-190, -70} : Vector2{-70, -190});
    gallery->SetRaycastTarget(false);
    // Alpha 0 hides the icon while its object stays active, so it can be faded in by colour alone.
    gallery->SetColor(Color::White().WithAlpha(0));
    engine::Button* back = SceneKit::BackButton(canvas);
    // Snapshots and then the flash are added after the page, palette and buttons, which makes them
    // the last children of the canvas.
    engine::GameObject* snapshots = RectTransform::CreateObject("Snapshots", canvas);
    RectTransform::Of(snapshots)->StretchToParent();

    // The white sheet covers the whole canvas, so its alpha is set to 0 and isActiveOnStart to
    // false before the object is activated; otherwise it could hide the screen at the start.
    engine::GameObject* flashObject = RectTransform::CreateObject("FlashPanel", canvas, false);
    RectTransform::Of(flashObject)->StretchToParent();
    flashObject->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    flashObject->AddComponent<engine::Image>()->SetColor(Color::White());
    auto* flash = flashObject->AddComponent<UIPanel>();
    flash->isActiveOnStart = false;
    flashObject->SetActive(true);

    auto* manager = panelObject->AddComponent<ColoringActivityManager>();
    // data is empty after this move; later code must read it through the manager.
    manager->coloringData = std::move(data);
    // Stands in for a prefab: each call builds a fresh bucket under the given parent and joins it
    // to the palette's toggle group.
    manager->colorPalettePrefab = [group = engine::Ref<engine::ToggleGroup>(group)](engine::Transform* parent) {
        return MakeBucket(parent, group.Get());
    };
    manager->ScreenshotButton = save;
    manager->Buffer1 = buffer1;
    manager->Buffer2 = buffer2;
    manager->PaletteContainer = content->GetTransform();
    manager->FlashPanel = flash;
    manager->AudController = sounds;
    manager->SnapshotParentObject = snapshots->GetTransform();
    manager->ArrowNext = next;
    manager->ArrowPrev = prev;
    manager->GalleryTransform = gallery;
    manager->scrollRect = scroll;
    // The same two buttons again, as plain game objects, so they can be shown or hidden together.
    manager->Arrows = {prev->GetGameObject(), next->GetGameObject()};
    manager->ColoringPanel = RectTransform::Of(panelObject);
    // Each handler copies this Ref and tests it at click time. The arrows share LoadNewImage and
    // differ only in the step, -1 or 1.
    engine::Ref<ColoringActivityManager> ref(manager);
    prev->OnClick().Add([ref] {
        if (ref) ref->LoadNewImage(-1);
    });
    next->OnClick().Add([ref] {
        if (ref) ref->LoadNewImage(1);
    });
    save->OnClick().Add([ref] {
        if (ref) ref->OnClickScreenShot();
    });
    back->OnClick().Add([ref] {
        if (ref) ref->MainMenu();
    });
    // Must follow the field assignments and click handlers above, since this is where the
    // manager's object goes live. The root is switched on last, after SceneSystems has been placed
    // under it.
    panelObject->SetActive(true);

    SceneSystems::Place(root->GetTransform());
    root->SetActive(true);
}
