/*
 * Builds the free drawing scene in code: a world part with rim, paper, frame and stroke template,
 * and a screen part with palette, eraser, back and proceed buttons. The window's shape picks the
 * layout, and positions and sizes follow from it. Taps go to FreeDrawingBoard, which handles
 * sound, bounce and leaving, while DrawingActivityManager gets references to the same objects and
 * adds its own colour handlers when it starts. The root is activated at the end, after these links
 * are made.
 */
#include "learning_games/drawing/FreeDrawingScene.h"

#include <memory>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/drawing/DrawingActivityManager.h"
#include "learning_games/drawing/DrawingData.h"
#include "learning_games/drawing/FreeDrawingBoard.h"
#include "learning_games/drawing/FreeDrawingTable.h"
#include "learning_games/drawing/GenericDrawLine.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/SoundSynth.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using Data = FreeDrawingTable;
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr Color kBackdrop{0.80f, 0.92f, 0.85f, 1};
constexpr Color kFrame{0.45f, 0.70f, 0.50f, 1};
constexpr float kPixelsPerUnit = 100;
constexpr float kFrameRim = 0.18f;
constexpr int kIconPixels = 52;

constexpr const char* kEraserEmoji = "\xF0\x9F\xA7\xBD";  // sponge
constexpr const char* kProceedEmoji = "\xE2\x9C\x85";     // check mark

// The sound data is made on the first call and shared by later builds of the scene.
std::shared_ptr<const AudioComponentData> Sounds() {
    static const auto sounds = [] {
        auto data = std::make_shared<AudioComponentData>();
        data->audioFiles = {{.CustomTriggerTag = Data::kClickTag, .ClipToPlay = SoundSynth::Tap("DrawingClick")}};
        return std::shared_ptr<const AudioComponentData>(std::move(data));
    }();
    return sounds;
}

// Turns world units into pixels and cuts off the fraction: a width of 5.128 units becomes 512
// pixels.
engine::ShapeStyle Rectangle(Vector2 worldSize, Color fill, float corner) {
    engine::ShapeStyle shape;
    shape.width = static_cast<int>(worldSize.x * kPixelsPerUnit);
    shape.height = static_cast<int>(worldSize.y * kPixelsPerUnit);
    shape.fill = fill;
    shape.cornerRadius = corner;
    return shape;
}

engine::Button* RoundButton(const char* name, engine::Transform* parent, Color fill, const char* emoji, Vector2 anchor,
                            Vector2 position) {
    SceneKit::RoundStyle style;
    style.size = Data::kButtonSize;
    style.fill = fill;
    style.rim = Color::White();
    style.rimWidth = 4;
    style.emojiPixels = kIconPixels;
    return SceneKit::RoundButton(name, parent, emoji, anchor, position, style);
}

// The order decides what covers what: the rim at -2 lies under the paper at -1, and strokes at 1
// lie over both.
engine::SpriteRenderer* WorldPicture(const char* name, engine::Transform* parent, engine::SpritePtr sprite, Vector2 at,
                                     int order) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

}  // namespace

void FreeDrawingScene::Build() {
    const auto* screen = engine::Screen::Current();
    // A square window, or no screen at all, gets the landscape layout.
    const bool portrait = screen && screen->Height() > screen->Width();
    const Data::Layout& layout = portrait ? Data::kPortrait : Data::kLandscape;
    auto& art = engine::ArtKit::Current();

    // The screen's canvas keeps the whole layout on any window; the camera shows the board in world units.
    const SceneStage stage = SceneStage::Build(kName, kBackdrop, SceneStage::OverlayExpanded(layout.reference));
    stage.camera->SetOrthographicSize(layout.cameraSize);
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    sounds->audioData = Sounds();

    // The world: the frame's rim, the paper (the eraser's colour) and the frame that holds the strokes.
    const Vector2 rim = layout.boardSize + Vector2{2 * kFrameRim, 2 * kFrameRim};
    // The rim is a larger rectangle behind the paper, so only its edge shows: a board of 8 by 5
    // gets one of 8.36 by 5.36.
    WorldPicture("Rim", root->GetTransform(), art.Shape(Rectangle(rim, kFrame, 24), "FreeDrawing/Rim"),
                 layout.boardCentre, -2);
    // The corner radius is 0 so that the paper's colour reaches the bottom-left texel, which the
    // eraser reads.
    engine::SpriteRenderer* paper = WorldPicture(
        "Paper", root->GetTransform(),
        art.Shape(Rectangle(layout.boardSize, Data::kPaper.ToColor(), 0), "FreeDrawing/Paper"), layout.boardCentre, -1);
    engine::GameObject* frame = engine::GameObject::Create("Frame", root->GetTransform());
    frame->GetTransform()->SetLocalPosition({layout.boardCentre.x, layout.boardCentre.y, 0});
    // The collider has the paper's size and centre, and IsFrameFilled takes the length it asks for
    // from these bounds.
    frame->AddComponent<engine::BoxCollider2D>()->SetSize(layout.boardSize);

    // The template hangs under the root, not the frame. In the frame it would count as a stroke
    // and ClearDrawing would destroy it.
    engine::GameObject* strokeTemplate = engine::GameObject::Create("StrokeTemplate", root->GetTransform());
    strokeTemplate->SetActive(false);
    auto* strokeLine = strokeTemplate->AddComponent<engine::LineRenderer>();
    strokeLine->SetWidth(Data::kStrokeWidth);
    strokeLine->sortingOrder = 1;

    auto* drawLine = engine::GameObject::Create("DrawLine", root->GetTransform())->AddComponent<GenericDrawLine>();
    drawLine->startWidth = drawLine->endWidth = Data::kStrokeWidth;

    // The screen: palette buttons two across (four across in a portrait window), the eraser below them,
    // back top left and proceed top right.
    auto* board = root->AddComponent<FreeDrawingBoard>();
    board->sounds = sounds;
    // The click handlers below hold this Ref and test it, so a tap after the board is gone does
    // nothing.
    engine::Ref<FreeDrawingBoard> boardRef(board);

    const int across = layout.paletteRow ? 4 : 2;
    const int count = static_cast<int>(std::size(Data::kPalette));
    const float step = Data::kButtonSize + Data::kButtonSpacing;
    // The row count is rounded up so that a part-filled last row gets its space: ten colours take
    // (10 + 1) / 2 = 5 rows two across, and (10 + 3) / 4 = 3 rows four across.
    const Vector2 gridSize{across * step, ((count + across - 1) / across) * step};
    engine::GameObject* palette =
        SceneKit::Object("ColorPalette", canvas, layout.paletteAnchor, layout.palettePosition, gridSize);
    for (int i = 0; i < count; ++i) {
        // Gives the centre of cell i, measured from the middle of the grid, with rows running
        // down. Two across, i = 3 is column 1 of row 1, so x is 1.5 steps less half the width, or
        // +0.5 step. i / across must stay an integer division, or buttons in one row would sit at
        // different heights.
        const Vector2 at{(i % across + 0.5f) * step - gridSize.x / 2, gridSize.y / 2 - (i / across + 0.5f) * step};
        // Buttons start white and without an emoji, as SetPaletteColor tints them later. It
        // matches child i to palette entry i, so the order of creation counts.
        engine::Button* button =
            RoundButton("Colour", palette->GetTransform(), Color::White(), nullptr, {0.5f, 0.5f}, at);
        button->GetGameObject()->SetName("Colour" + std::to_string(i + 1));
        button->OnClick().Add([boardRef, t = engine::Ref<engine::Transform>(button->GetTransform())] {
            if (boardRef) boardRef->OnPaletteTap(t.Get());
        });
    }
    // The eraser shares the palette's anchor, so its place follows from the grid: half the grid,
    // half a step and a gap of 8 away, to the right of a palette row or below the narrower block.
    const Vector2 eraserAt =
        layout.paletteRow ? Vector2{layout.palettePosition.x + gridSize.x / 2 + step / 2 + 8, layout.palettePosition.y}
                          : Vector2{layout.palettePosition.x, layout.palettePosition.y - gridSize.y / 2 - step / 2 - 8};
    engine::Button* eraser =
        RoundButton("Eraser", canvas, {0.98f, 0.90f, 0.55f, 1}, kEraserEmoji, layout.paletteAnchor, eraserAt);
    eraser->OnClick().Add([boardRef, t = engine::Ref<engine::Transform>(eraser->GetTransform())] {
        if (boardRef) boardRef->OnPaletteTap(t.Get());
    });
    engine::Button* back = SceneKit::BackButton(canvas);
    back->OnClick().Add([boardRef] {
        if (boardRef) boardRef->Back();
    });
    engine::Button* proceed =
        RoundButton("Proceed", canvas, {0.55f, 0.80f, 0.45f, 1}, kProceedEmoji, {1, 1}, {-60, -60});
    // An empty frame has nothing to finish, so the button waits for CheckIfCanProceed.
    proceed->SetInteractable(false);
    proceed->OnClick().Add([boardRef] {
        if (boardRef) boardRef->Proceed();
    });

    auto data = std::make_shared<DrawingData>();
    // Copied from the same table that set the number of buttons, so each button finds its colour.
    data->colorPalette.assign(std::begin(Data::kPalette), std::end(Data::kPalette));
    auto* manager = engine::GameObject::Create("DrawingActivityManager", root->GetTransform())
                        ->AddComponent<DrawingActivityManager>();
    manager->data = std::move(data);
    manager->drawLine = drawLine;
    manager->lineRendererObject = strokeTemplate;
    manager->currFrame = frame;
    manager->colorPalette = palette->GetTransform();
    manager->eraser = eraser;
    manager->bg = paper;
    manager->proceed = proceed;
    // ClearDrawing reaches the manager through Instance(), so this object has to be the registered
    // one.
    DrawingActivityManager::SetInstance(manager);

    SceneSystems::Place(root->GetTransform());
    // Comes after the references are set, because SetPaletteColor, called from Start, passes over
    // a palette, data or eraser that is still null.
    root->SetActive(true);
}
