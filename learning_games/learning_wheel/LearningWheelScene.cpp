/*
 * Assembles the learning wheel's object tree from the tables and wires it to one
 * RollerCoasterController. Build makes the frame and sounds first, then the cabin strip, the
 * controller and one panel per table row; last it fills the controller's remaining fields and
 * switches the root on. The Make functions keep no state of their own and take what they need as
 * arguments, so they can be called apart from Build.
 */
#include "learning_games/learning_wheel/LearningWheelScene.h"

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
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "learning_games/learning_panels/LearningPanelBuilder.h"
#include "learning_games/learning_panels/LearningPanelsTable.h"
#include "learning_games/learning_panels/LearningWheelActivity.h"
#include "learning_games/learning_wheel/LearningWheelTable.h"
#include "learning_games/learning_wheel/LearningWheelSounds.h"
#include "learning_games/learning_wheel/RollerCoasterCabin.h"
#include "learning_games/learning_wheel/RollerCoasterController.h"
#include "ui/audio/AudioController.h"
#include "ui/panels/UIPanel.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using Data = LearningWheelTable;
using Panels = LearningPanelsTable;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr const char* kAdEmoji = "\xF0\x9F\x8E\xAC";    // clapper board
constexpr const char* kLogoEmoji = "\xF0\x9F\x8E\xA1";  // ferris wheel

// Collects the tags that LearningWheelSounds::For turns into clips. Nothing is deduplicated: a
// name that stands in two tables is passed on twice and, if it has a clip, gets two entries in the
// audio data.
std::vector<std::string> Tags() {
    std::vector<std::string> tags{RollerCoasterController::kIntroTag, RollerCoasterController::kAutoScrollTag,
                                  RollerCoasterController::kClickTag};
    for (const Panels::Panel& panel : Panels::kPanels) {
        // The tag is the category's label, not its raw name, so a voice-over is looked up under
        // the label text.
        tags.push_back(LearningPanelBuilder::Label(std::string(LearningWheelActivityName(panel.category))));
        for (const Panels::Item& item : panel.items) tags.emplace_back(item.name);
    }
    for (const Panels::SoundGroup& group : Panels::kSoundGroups) {
        tags.emplace_back(group.voice);
        for (const Panels::Item& item : group.items) tags.emplace_back(item.name);
    }
    for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                               "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"})
        tags.emplace_back(letter);
    return tags;
}

// The Sounds panel: the four group buttons over the group strip that holds every group's items.
LearningWheelActivity* BuildSoundsPanel(engine::Transform* parent, RollerCoasterController* controller,
                                        const LearningWheelScene::Frame& frame) {
    auto& art = engine::ArtKit::Current();
    engine::GameObject* object = RectTransform::CreateObject("Sounds", parent, false);
    RectTransform::Of(object)->StretchToParent();
    object->AddComponent<engine::CanvasGroup>();
    engine::GameObject* title =
        SceneKit::Object("Title", object->GetTransform(), {0.5f, 1}, {0, frame.portrait ? -175.0f : -55.0f}, {600, 90});
    SceneKit::AddLabel(title, "Sounds",
                       {.size = 56, .color = Color::White(), .outline = Data::kInk, .outlineWidth = 4});

    const float rowY = frame.portrait ? -330 : -175;
    const float gap = frame.portrait ? 160 : 200;
    // The index i links four things: the row of kSoundGroups, the slots in scrollerBtns and
    // scrollerBgs, and the number given to ToggleIndex. Reordering one of them alone would make a
    // button act for the wrong group.
    for (int i = 0; i < RollerCoasterController::kGroups; ++i) {
        const Panels::SoundGroup& group = Panels::kSoundGroups[i];
        // The offset 1.5 centres exactly four buttons: with the landscape gap of 200 they sit at x
        // -300, -100, 100 and 300, in portrait at -240, -80, 80 and 240. A fifth group would need
        // another offset.
        const Vector2 at{(static_cast<float>(i) - 1.5f) * gap, rowY};
        engine::ShapeStyle glow;
        glow.kind = engine::ShapeKind::Circle;
        // About 156 across behind a disc of 120, which leaves a ring of some 18 units around the
        // button.
        glow.width = glow.height = static_cast<int>(Data::kGroupButton * 1.3f);
        glow.fill = Color{1.0f, 0.9f, 0.4f, 1};
        engine::Image* bg =
            SceneKit::Picture(std::string(group.button) + "Bg", object->GetTransform(), art.Shape(glow), {0.5f, 1}, at);
        bg->SetRaycastTarget(false);
        // The glow starts hidden and is handed to the controller through scrollerBgs below. It is
        // a sibling of the button, not its child, so it can be switched without touching the
        // button.
        bg->GetGameObject()->SetActive(false);
        engine::ShapeStyle disc;
        disc.kind = engine::ShapeKind::Circle;
        disc.width = disc.height = static_cast<int>(Data::kGroupButton);
        disc.fill = Color::White();
        disc.outline = Data::kInk;
        disc.outlineWidth = 4;
        engine::Button* button =
            SceneKit::PictureButton(group.button, object->GetTransform(), art.Shape(disc), {0.5f, 1}, at);
        SceneKit::Picture("Icon", button->GetTransform(), art.Picture(group.picture, 80), {0.5f, 0.5f}, {0, 0})
            ->SetRaycastTarget(false);
        // The handler tests its engine::Ref before use, so a click without a controller does
        // nothing. The index is captured by value because the loop variable no longer exists when
        // the click comes.
        button->OnClick().Add([ref = engine::Ref<RollerCoasterController>(controller), i] {
            if (ref) ref->ToggleIndex(i);
        });
        controller->scrollerBtns[static_cast<std::size_t>(i)] = button->GetGameObject();
        controller->scrollerBgs[static_cast<std::size_t>(i)] = bg->GetGameObject();
    }

    const float stripHeight = frame.portrait ? 560 : 330;
    engine::GameObject* viewport =
        SceneKit::Object("GroupStrip", object->GetTransform(), {0.5f, 0.5f}, {0, frame.portrait ? -120.0f : -70.0f},
                         {frame.size.x, stripHeight});
    viewport->AddComponent<engine::Image>()->SetColor(Color{1, 1, 1, 0.25f});
    viewport->AddComponent<engine::RectMask2D>();
    // Group centres are offsets from the middle of this content. For the outermost group the
    // landscape view reaches 2856 + 640 = 3496, just inside the content's half width of 3500, so
    // clamped scrolling can still centre it. A centre further out needs a wider strip.
    engine::GameObject* content = SceneKit::Object("Content", viewport->GetTransform(), {0.5f, 0.5f}, {0, 0},
                                                   {Data::kGroupStripWidth, stripHeight});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetViewport(RectTransform::Of(viewport));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    controller->contentScroller = scroll;
    // The groups come back in table order, the same order as the buttons above, so one index
    // serves both.
    controller->_soundCategories =
        LearningWheelScene::MakeSoundGroups(content->GetTransform(), frame.portrait, frame.portrait ? 200.0f : 210.0f);

    // The panel ends up as the same component type that LearningPanelBuilder returns, which lets
    // Build treat it like the others from here on.
    auto* panel = object->AddComponent<LearningWheelActivity>();
    panel->ActivityName = ELearningWheelActivities::Sounds;
    panel->Thumbnail = art.Picture("speaker-high-volume", 160);
    panel->rollerCoasterController = controller;
    return panel;
}

}  // namespace

// Decides the orientation once; the builders that take the frame only read it, so a later change
// of screen size does not alter a frame already returned. The caller hangs its objects under root
// and canvas and activates root when everything is in place, as Build does.
LearningWheelScene::Frame LearningWheelScene::MakeFrame(const char* name, Color sky) {
    const auto* screen = engine::Screen::Current();
    Frame frame;
    // A missing screen or a square one counts as landscape: 720 by 1280 is portrait, 1000 by 1000
    // is not.
    frame.portrait = screen && screen->Height() > screen->Width();
    frame.size = frame.portrait ? Data::kPortrait : Data::kLandscape;
    const SceneStage stage = SceneStage::Build(name, sky, SceneStage::OverlayExpanded(frame.size));
    frame.root = stage.root;
    frame.canvas = stage.canvas;
    return frame;
}

// The clips are looked up or synthesised inside this call, so a long tag list lengthens the
// building of the scene.
AudioController* LearningWheelScene::MakeSounds(engine::Transform* root, const std::vector<std::string>& tags) {
    auto* sounds = engine::GameObject::Create("AudioController", root)->AddComponent<AudioController>();
    sounds->audioData = LearningWheelSounds::For(tags);
    return sounds;
}

// Size, rim and emoji size are fixed here so that callers vary only the emoji, the place and the
// fill. The result is the button's object, not its Button component.
engine::GameObject* LearningWheelScene::RoundButton(const char* name, engine::Transform* parent, const char* emoji,
                                                    Vector2 anchor, Vector2 position, Color fill) {
    SceneKit::RoundStyle style;
    style.size = Data::kButton;
    style.fill = fill;
    style.rim = Color::White();
    style.rimWidth = 5;
    style.emojiPixels = 66;
    return SceneKit::RoundButton(name, parent, emoji, anchor, position, style)->GetGameObject();
}

// Has the signature of CabinStrip::Prefab and builds a fresh cabin on each call. The cabin comes
// back inactive, with no thumbnail sprite and an empty label; CabinStrip::Spawn fills both in and
// activates it.
RollerCoasterCabin* LearningWheelScene::MakeCabin(engine::Transform* parent) {
    auto& art = engine::ArtKit::Current();
    const Vector2 size = Data::kCabinSize;
    engine::GameObject* object = SceneKit::Object("Cabin", parent, {0, 0.5f}, {0, 0}, size);
    // Switched off before the components are added, so a half-built cabin is never active.
    object->SetActive(false);
    auto* outline = object->AddComponent<engine::Image>();
    outline->SetSprite(SceneKit::RoundedRect("LearningWheel/Cabin", size, Color::White(), 34));
    object->AddComponent<engine::Button>();
    engine::GameObject* frame = SceneKit::Object("Frame", object->GetTransform(), {0.5f, 0.5f}, {0, 0}, size);
    // Taking 16 off both sides gives 204 by 234 inside 220 by 250, so 8 units of the outline stay
    // visible all round as a border.
    engine::Image* bg = SceneKit::Panel("ThumbnailBG", frame->GetTransform(), {0, 0}, size - Vector2{16, 16},
                                        Color::White(), 28, "LearningWheel/CabinInside");
    // The inner pictures give up their raycast target, which leaves the outline image, on the same
    // object as the Button, to receive the press.
    bg->SetRaycastTarget(false);
    // There is no sprite yet to take a size from, so the next line fixes a square of 140. Spawn
    // later sets the sprite and keeps its aspect within that square.
    engine::Image* thumbnail = SceneKit::Picture("Thumbnail", frame->GetTransform(), nullptr, {0.5f, 0.5f}, {0, 30});
    RectTransform::Of(thumbnail->GetGameObject())->SetSizeDelta({Data::kThumbnail, Data::kThumbnail});
    thumbnail->SetRaycastTarget(false);
    engine::GameObject* label = SceneKit::Object("Label", frame->GetTransform(), {0.5f, 0}, {0, 38}, {size.x - 10, 56});
    engine::Text* text = SceneKit::AddLabel(label, "", {.size = 23, .color = Data::kInk});
    // Hangs on the cabin itself, not on the frame, and starts hidden; the cabin component receives
    // the object so it can be shown later.
    engine::Image* ad =
        SceneKit::Picture("AdIcon", object->GetTransform(), art.Emoji(kAdEmoji, 54), {1, 1}, {-22, -22});
    ad->SetRaycastTarget(false);
    ad->GetGameObject()->SetActive(false);
    auto* cabin = object->AddComponent<RollerCoasterCabin>();
    cabin->Thumbnail = thumbnail;
    cabin->ThumbnailBG = bg;
    cabin->ThumbnailBGOutline = outline;
    cabin->activityName = text;
    cabin->AdIcon = ad->GetGameObject();
    cabin->SelectedColor = Data::kCabinSelected;
    cabin->SelectedColorOutline = Data::kCabinSelectedOutline;
    cabin->UnSelectedColor = Data::kCabinUnselected;
    cabin->UnSelectedColorOutline = Data::kCabinUnselectedOutline;
    return cabin;
}

// Expects at least one row. The content starts without cabins and is laid out as they are added,
// so the strip needs no count in advance.
LearningWheelScene::Strip LearningWheelScene::MakeStrip(engine::Transform* parent, Vector2 position, float width,
                                                        int rows) {
    Strip strip;
    // The 40 is the top and bottom padding of 20 each. One row gives 250 + 40 = 290, two rows give
    // 500 + 26 + 40 = 566; change the padding below and this sum together.
    const float height = float(rows) * Data::kCabinSize.y + float(rows - 1) * Data::kCabinSpacing + 40;
    strip.view = SceneKit::Object("CabinStrip", parent, {0.5f, 0.5f}, position, {width, height});
    // With an alpha of 0.01 the image is practically invisible, yet its raycast target is left
    // alone, unlike that of the decorative pictures.
    strip.view->AddComponent<engine::Image>()->SetColor(Color{1, 1, 1, 0.01f});
    strip.view->AddComponent<engine::RectMask2D>();
    strip.content = RectTransform::CreateObject("Content", strip.view->GetTransform());
    auto* rect = RectTransform::Of(strip.content);
    // Anchored to the left edge over the full height, with the pivot at the left as well, so the
    // content grows to the right and x = 0 shows the first cabin.
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    if (rows > 1) {
        auto* grid = strip.content->AddComponent<engine::GridLayoutGroup>();
        grid->SetPadding({40, 40, 20, 20});
        grid->SetCellSize(Data::kCabinSize);
        grid->SetSpacing({Data::kCabinSpacing, Data::kCabinSpacing});
        // Filling goes down before it goes across: with two rows, children 0 and 1 share the first
        // column and 2 and 3 the second.
        grid->SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
        grid->SetConstraintCount(rows);
        grid->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    } else {
        auto* layout = strip.content->AddComponent<engine::HorizontalLayoutGroup>();
        layout->SetPadding({40, 40, 20, 20});
        layout->SetSpacing(Data::kCabinSpacing);
        layout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
        // Control and expansion are off so that each cabin keeps the 220 by 250 it was made with.
        // The grid branch sets the same size through its cell size instead.
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
    }
    // The content's width has to follow its cabins, or there would be no proper range to scroll.
    // Seventeen cabins in one row need 17 * 220 + 16 * 26 + 80 = 4236; in two rows they take nine
    // columns and 2268.
    strip.content->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = strip.view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(RectTransform::Of(strip.view));
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    return strip;
}

// Returns one category per row of kSoundGroups, in the same order. Without a parent the items are
// still created and returned, but get no position.
std::vector<SoundCategories> LearningWheelScene::MakeSoundGroups(engine::Transform* parent, bool portrait, float cell) {
    std::vector<SoundCategories> groups;
    for (std::size_t g = 0; g < std::size(Panels::kSoundGroups); ++g) {
        const Panels::SoundGroup& group = Panels::kSoundGroups[g];
        SoundCategories category{group.button, {}};
        // In landscape, five items with a cell of 210 stand 240 apart, at -480, -240, 0, 240 and
        // 480 from the group's centre.
        const int count = static_cast<int>(group.items.size());
        for (int i = 0; i < count; ++i) {
            engine::GameObject* item =
                LearningPanelBuilder::Item(parent, group.items[static_cast<std::size_t>(i)], cell, Data::kSoundsSky);
            // Landscape: one row; portrait: three above two.
            Vector2 at{(static_cast<float>(i) - (count - 1) / 2.0f) * (cell + 30), 0};
            // Five items with a cell of 200 give an upper row at x -210, 0, 210 and y 110, and a
            // lower row at x -105, 105 and y -110. Three items or fewer stay in the upper row;
            // beyond six the lower row simply grows wider.
            if (portrait) {
                const int row = i < 3 ? 0 : 1;
                const int inRow = row == 0 ? std::min(count, 3) : count - 3;
                const int column = row == 0 ? i : i - 3;
                at = {(static_cast<float>(column) - (inRow - 1) / 2.0f) * (cell + 10),
                      row == 0 ? cell / 2 + 10 : -cell / 2 - 10};
            }
            if (parent) {
                // A group beyond the listed centres falls back to the middle of the strip instead
                // of reading past the array, so a new group needs its own entry in kGroupCentres.
                const float centre = g < std::size(Data::kGroupCentres) ? Data::kGroupCentres[g] : 0;
                RectTransform::Of(item)->SetAnchoredPosition({centre + at.x, at.y});
            }
            category.items.emplace_back(item);
        }
        groups.push_back(std::move(category));
    }
    return groups;
}

void LearningWheelScene::Build() {
    Frame frame = MakeFrame(kName, Data::kSky);
    engine::Transform* canvas = frame.canvas;
    AudioController* sounds = MakeSounds(frame.root->GetTransform(), Tags());

    engine::GameObject* holder = RectTransform::CreateObject("Wheel", canvas);
    RectTransform::Of(holder)->StretchToParent();
    // Logo and cabin strip share this parent, which the controller receives as myCG, so both can
    // be handled as one, apart from the panels.
    engine::GameObject* stripView = RectTransform::CreateObject("StripView", holder->GetTransform());
    RectTransform::Of(stripView)->StretchToParent();

    engine::GameObject* logo = SceneKit::Object("Logo", stripView->GetTransform(), {0.5f, 1},
                                                {0, frame.portrait ? -220.0f : -110.0f}, {660, 130});
    SceneKit::Picture("Wheel", logo->GetTransform(), engine::ArtKit::Current().Emoji(kLogoEmoji, 120), {0, 0.5f},
                      {60, 0})
        ->SetRaycastTarget(false);
    engine::GameObject* logoText = SceneKit::Object("Title", logo->GetTransform(), {0.5f, 0.5f}, {60, 0}, {540, 110});
    SceneKit::AddLabel(
        logoText, "Learning Wheel",
        {.size = frame.portrait ? 50 : 64, .color = Color::White(), .outline = Data::kInk, .outlineWidth = 5});
    // A portrait screen stacks the cabins two high, so the strip fills the tall screen.
    const Strip strip = MakeStrip(stripView->GetTransform(), {0, frame.portrait ? -40.0f : -60.0f}, frame.size.x,
                                  frame.portrait ? 2 : 1);
    // The strip's input panel lies inside the strip view, so showing it never shows the strip over a panel.
    strip.view->AddComponent<engine::CanvasGroup>();
    auto* input = strip.view->AddComponent<UIPanel>();
    // Set while the scene is still being put together, ahead of the root's activation at the end.
    input->isActiveOnStart = false;

    engine::GameObject* panels = RectTransform::CreateObject("PanelHolder", canvas, false);
    RectTransform::Of(panels)->StretchToParent();
    auto* controllerObject = engine::GameObject::Create("RollerCoasterController", frame.root->GetTransform());
    // Must exist before the panel loop, because BuildSoundsPanel stores its buttons, scroller and
    // sound groups straight into it.
    auto* controller = controllerObject->AddComponent<RollerCoasterController>();
    const Vector2 area = frame.portrait ? Vector2{660, 1000} : Vector2{1160, 520};
    // Counts in table order. CabinStrip::Spawn uses the resulting spawnIndex as the cabin's
    // sibling index, so the order of kPanels is the order of the strip.
    int index = 0;
    for (const Panels::Panel& data : Panels::kPanels) {
        // For the Sounds row only the category and the analytics name are read here; its contents
        // come from kSoundGroups.
        LearningWheelActivity* panel = data.category == ELearningWheelActivities::Sounds
                                           ? BuildSoundsPanel(panels->GetTransform(), controller, frame)
                                           : LearningPanelBuilder::Build(panels->GetTransform(), data, area);
        panel->spawnIndex = index++;
        // This list and the names list are filled in step, so entry n of one belongs to entry n of
        // the other.
        controller->allActivities.emplace_back(panel);
        controller->allActivitiesNames.emplace_back(data.analyticsName);
    }
    // Added to the canvas after the wheel and the panels, which makes it a later sibling than
    // both.
    SceneKit::BackButton(canvas)->OnClick().Add([ref = engine::Ref<RollerCoasterController>(controller)] {
        if (ref) ref->OnClickBack();
    });

    controller->audioController = sounds;
    // The controller gets the function, not a finished cabin, so no template object has to be kept
    // in the scene.
    controller->CabinPrefab = &MakeCabin;
    controller->scrollRect = strip.view->GetComponent<engine::ScrollRect>();
    controller->content = RectTransform::Of(strip.content);
    controller->contentSize = strip.content->GetComponent<engine::ContentSizeFitter>();
    controller->ActivityInput = input;
    controller->holder = holder;
    controller->myCG = stripView;
    controller->HolderCG = panels;
    controller->logoObj = logo;

    SceneSystems::Place(frame.root->GetTransform());
    // Comes last, so whatever runs on activation finds the controller's fields already filled.
    frame.root->SetActive(true);
}
