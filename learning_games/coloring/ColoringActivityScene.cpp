#include "learning_games/coloring/ColoringActivityScene.h"

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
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
#include "engine/ui/VerticalLayoutGroup.h"
#include "learning_games/coloring/ColorPrefab.h"
#include "learning_games/coloring/ColoringActivityData.h"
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

namespace {

using Data = ColoringActivityData;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kBackdrop{0.99f, 0.93f, 0.80f, 1};
constexpr Color kPaper = Color::White();
constexpr Color kFrame{0.95f, 0.62f, 0.35f, 1};
constexpr Color kPaletteBack{1, 1, 1, 0.6f};
constexpr Vector2 kReference{1280, 720};
constexpr int kButtonPixels = 96;
constexpr float kArrowGap = 70;

constexpr const char* kBackEmoji = "\xF0\x9F\x94\x99";   // BACK arrow
constexpr const char* kSaveEmoji = "\xF0\x9F\x93\xB7";   // camera
constexpr const char* kGalleryEmoji = "\xF0\x9F\x96\xBC\xEF\xB8\x8F";  // framed picture
constexpr const char* kPrevEmoji = "\xE2\xAC\x85\xEF\xB8\x8F";  // left arrow
constexpr const char* kNextEmoji = "\xE2\x9E\xA1\xEF\xB8\x8F";  // right arrow

std::shared_ptr<const AudioComponentData> Sounds() {
    static const auto sounds = [] {
        auto either = [](std::shared_ptr<const engine::AudioClip> clip, const char* name, double hz, double seconds) {
            return clip ? clip : engine::AudioClip::Tone(name, hz, seconds, 0.3);
        };
        auto data = std::make_shared<AudioComponentData>();
        data->audioFiles = {
            {.CustomTriggerTag = Data::kIntroTag,
             .ClipToPlay = either(InstrumentSounds::Chime("Colouring"), "Colouring", 659.25, 0.4)},
            {.CustomTriggerTag = Data::kColourTag,
             .ClipToPlay = either(InstrumentSounds::Pop("ColorSound"), "ColorSound", 523.25, 0.2)},
            {.CustomTriggerTag = Data::kClickTag, .ClipToPlay = SoundSynth::Tap("ColoringClick")},
        };
        return std::shared_ptr<const AudioComponentData>(std::move(data));
    }();
    return sounds;
}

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
    const int size = static_cast<int>(Data::kBucketSize);
    engine::GameObject* item = SceneKit::Object("Bucket", parent, {0.5f, 0.5f}, {0, 0}, {Data::kBucketSize,
                                                                                        Data::kBucketSize});
    item->SetActive(false);
    engine::Image* shadow =
        SceneKit::Picture("Shadow", item->GetTransform(), art.Shape(Round(size, Color::Black())), {0.5f, 0.5f}, {4, -6});
    shadow->SetRaycastTarget(false);
    engine::Image* blob = SceneKit::Picture("Paint", item->GetTransform(),
                                            art.Shape(Round(size - 16, Color::White())), {0.5f, 0.5f}, {0, 0});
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
    toggle->OnValueChanged().Add([ref = engine::Ref<ColorPrefab>(bucket)](bool on) {
        if (ref) ref->OnValueChanged(on);
    });
    item->SetActive(true);
    return bucket;
}

engine::Button* RoundButton(const char* name, engine::Transform* parent, const char* emoji, Vector2 anchor,
                            Vector2 position, Color fill) {
    auto& art = engine::ArtKit::Current();
    engine::ShapeStyle disc = Round(kButtonPixels, fill);
    disc.outline = Color::White();
    disc.outlineWidth = 5;
    engine::Button* button = SceneKit::PictureButton(name, parent, art.Shape(disc), anchor, position);
    SceneKit::Picture("Icon", button->GetTransform(), art.Emoji(emoji, 60), {0.5f, 0.5f}, {0, 0})
        ->SetRaycastTarget(false);
    return button;
}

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
    auto& art = engine::ArtKit::Current();
    engine::GameObject* root = engine::GameObject::Create(kName);
    root->SetActive(false);
    auto* cameraObject = engine::GameObject::Create("Main Camera", root->GetTransform());
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(kBackdrop);

    engine::GameObject* canvasObject = RectTransform::CreateObject("Canvas", root->GetTransform());
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    // A portrait window keeps the whole landscape layout on screen.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    engine::Transform* canvas = canvasObject->GetTransform();

    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    sounds->audioData = Sounds();

    // The page: a frame, the paper, and the two buffers on a page that zooms and pans inside the paper.
    const Vector2 pageAt{Data::kPaletteWidth / 2 + Data::kPagePosition.x, Data::kPagePosition.y};
    SceneKit::Panel("Frame", canvas, pageAt, Data::kPageSize + Vector2{24, 24}, kFrame, 30, "Coloring/Frame")
        ->SetRaycastTarget(false);
    engine::GameObject* panelObject = SceneKit::Object("ColoringPanel", canvas, {0.5f, 0.5f}, pageAt, Data::kPageSize);
    panelObject->SetActive(false);
    auto* paper = panelObject->AddComponent<engine::Image>();
    paper->SetColor(kPaper);
    panelObject->AddComponent<engine::RectMask2D>();
    engine::GameObject* page = RectTransform::CreateObject("Page", panelObject->GetTransform());
    RectTransform::Of(page)->StretchToParent();
    page->AddComponent<PinchZoom>();
    page->AddComponent<UIDraggable>();
    engine::RawImage* buffer1 = Buffer("Buffer1", page->GetTransform());
    engine::RawImage* buffer2 = Buffer("Buffer2", page->GetTransform());

    // The palette column on the left.
    engine::GameObject* paletteBack =
        SceneKit::Panel("Palette", canvas, {0, 0}, {Data::kPaletteWidth, 690}, kPaletteBack, 40, "Coloring/Palette")
            ->GetGameObject();
    auto* paletteRect = RectTransform::Of(paletteBack);
    paletteRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    paletteRect->SetAnchoredPosition({Data::kPaletteWidth / 2 + 16, 0});
    paletteBack->AddComponent<engine::RectMask2D>();
    auto* scroll = paletteBack->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = RectTransform::CreateObject("PaletteContainer", paletteBack->GetTransform());
    auto* contentRect = RectTransform::Of(content);
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetAnchoredPosition({0, 0});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(14);
    column->SetPadding({12, 12, 16, 16});
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* group = content->AddComponent<engine::ToggleGroup>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(paletteRect);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);

    // Arrows beside the page, save and gallery top right, back top left.
    const float arrowX = Data::kPageSize.x / 2 + kArrowGap;
    engine::Button* prev = RoundButton("ArrowPrev", canvas, kPrevEmoji, {0.5f, 0.5f},
                                       {pageAt.x - arrowX, pageAt.y}, {0.45f, 0.70f, 0.95f, 1});
    engine::Button* next = RoundButton("ArrowNext", canvas, kNextEmoji, {0.5f, 0.5f},
                                       {pageAt.x + arrowX, pageAt.y}, {0.45f, 0.70f, 0.95f, 1});
    engine::Button* save =
        RoundButton("ScreenshotButton", canvas, kSaveEmoji, {1, 1}, {-70, -70}, {0.55f, 0.80f, 0.45f, 1});
    engine::Image* gallery =
        SceneKit::Picture("GalleryIcon", canvas, art.Emoji(kGalleryEmoji, 96), {1, 1}, {-70, -190});
    gallery->SetRaycastTarget(false);
    gallery->SetColor(Color::White().WithAlpha(0));
    engine::Button* back = RoundButton("BackButton", canvas, kBackEmoji, {0, 1}, {70, -70}, {0.95f, 0.55f, 0.45f, 1});
    // The back button sits over the palette's top corner, so the palette starts below it.
    paletteRect->SetSizeDelta({Data::kPaletteWidth, 540});
    paletteRect->SetAnchoredPosition({Data::kPaletteWidth / 2 + 16, -60});

    engine::GameObject* snapshots = RectTransform::CreateObject("Snapshots", canvas);
    RectTransform::Of(snapshots)->StretchToParent();

    engine::GameObject* flashObject = RectTransform::CreateObject("FlashPanel", canvas, false);
    RectTransform::Of(flashObject)->StretchToParent();
    flashObject->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    flashObject->AddComponent<engine::Image>()->SetColor(Color::White());
    auto* flash = flashObject->AddComponent<UIPanel>();
    flash->isActiveOnStart = false;
    flashObject->SetActive(true);

    auto* manager = panelObject->AddComponent<ColoringActivityManager>();
    manager->coloringData = std::move(data);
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
    manager->Arrows = {prev->GetGameObject(), next->GetGameObject()};
    manager->ColoringPanel = RectTransform::Of(panelObject);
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
    panelObject->SetActive(true);

    SceneSystems::Place(root->GetTransform());
    root->SetActive(true);
}
