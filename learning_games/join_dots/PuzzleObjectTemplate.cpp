/*
 * Builds the object trees of a puzzle and its dots in code and wires the components' fields. Build
 * gives the puzzle a factory that calls BuildDot for each dot, and the dots of one puzzle share a
 * single looks table. Roots stay inactive during the wiring and are switched on last, because
 * PuzzleObject::Awake already needs RevealImage.
 */
#include "learning_games/join_dots/PuzzleObjectTemplate.h"

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "learning_games/join_dots/Dot.h"
#include "learning_games/join_dots/JoinDotData.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/join_dots/PuzzleObject.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

// A white disc where only the rim colour varies; with a white rim it looks plain.
engine::SpritePtr DotSprite(const char* name, engine::Color rim) {
    engine::ShapeStyle style;
    style.kind = engine::ShapeKind::Circle;
    style.width = style.height = JoinDotsActivityTable::kDotSize;
    style.fill = engine::Color::White();
    style.outline = rim;
    style.outlineWidth = 6;
    return engine::ArtKit::Current().Shape(style, name);
}

}  // namespace

std::shared_ptr<JoinDotData> PuzzleObjectTemplate::Looks() {
    auto looks = std::make_shared<JoinDotData>();
    const engine::SpritePtr plain = DotSprite("JoinDots/Dot", {1, 1, 1, 1});
    const engine::SpritePtr ringed = DotSprite("JoinDots/DotRinged", {0.35f, 0.25f, 0.55f, 1});
    // Current and Next share the ringed sprite so that the two dots in play stand out. Joined goes
    // back to the plain one in grey. The values are positional, so their order must follow the
    // fields of the entry type.
    looks->DotDetails = {
        {Dot::State::Idle, plain, 1.0f, 0.2, engine::Color::White()},
        {Dot::State::Current, ringed, 1.2f, 0.25, {1.0f, 0.84f, 0.2f, 1}},
        {Dot::State::Next, ringed, 1.15f, 0.6, {1.0f, 1.0f, 1.0f, 1}},
        {Dot::State::Joined, plain, 0.8f, 0.2, {0.72f, 0.72f, 0.78f, 1}},
    };
    return looks;
}

engine::GameObject* PuzzleObjectTemplate::BuildDot(engine::Transform* parent, std::shared_ptr<JoinDotData> looks) {
    const auto size = static_cast<float>(JoinDotsActivityTable::kDotSize);
    engine::GameObject* root = SceneKit::Object("Dot", parent, {0.5f, 0.5f}, {0, 0}, {size, size});
    // Off until the looks, image and label are set on the Dot below.
    root->SetActive(false);
    engine::Image* image =
        SceneKit::StretchedPicture("Picture", root->GetTransform(), DotSprite("JoinDots/Dot", {1, 1, 1, 1}));
    SceneKit::LabelStyle style{JoinDotsActivityTable::kLabelSize, {0.2f, 0.15f, 0.35f, 1}};
    // The label is a child of the picture, so it follows the picture's transform. The star stands
    // until SetLabels gives the real text.
    engine::Text* label = SceneKit::StretchedLabel("Key", image->GetTransform(), "*", style);
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    auto* dot = root->AddComponent<Dot>();
    dot->joinDotData = std::move(looks);
    dot->Image = image;
    dot->Key = label;
    root->SetActive(true);
    return root;
}

engine::GameObject* PuzzleObjectTemplate::Build(engine::Transform* parent,
                                                std::shared_ptr<const PuzzleObjectData> pictures,
                                                std::shared_ptr<JoinDotData> looks) {
    // Children are added from back to front: board, picture, then the drawing with the lines under
    // the dots. Changing the order changes what covers what.
    engine::GameObject* root = SceneKit::InactiveRoot("Puzzle", parent);
    SceneKit::Panel("Board", root->GetTransform(), {0, 0}, JoinDotsActivityTable::kBoardSize,
                    JoinDotsActivityTable::kBoard, 40, "JoinDots/Board")
        ->SetRaycastTarget(false);
    engine::Image* reveal = SceneKit::Picture("RevealImage", root->GetTransform(), nullptr, {0.5f, 0.5f}, {0, 0});
    // Like the board, the picture lies in the same area as the dots and must not take their
    // touches.
    reveal->SetRaycastTarget(false);
    // OnSuccess looks for this group to fade the picture in; without it the picture would appear
    // at once.
    reveal->GetGameObject()->AddComponent<engine::CanvasGroup>();
    engine::GameObject* drawing = SceneKit::Object("Drawing", root->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // One group above both lines and dots, so a single alpha fades the whole drawing.
    auto* group = drawing->AddComponent<engine::CanvasGroup>();
    engine::GameObject* lines = SceneKit::Object("Lines", drawing->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::GameObject* dots = SceneKit::Object("Dots", drawing->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});

    auto* puzzle = root->AddComponent<PuzzleObject>();
    puzzle->puzzleData = std::move(pictures);
    // The looks are captured by copy, not moved on, because the factory runs once per dot and each
    // dot needs them.
    puzzle->DotPrefab = [looks](engine::Transform* container) { return BuildDot(container, looks); };
    puzzle->DotContainer = engine::RectTransform::Of(dots);
    puzzle->LinesLayer = engine::RectTransform::Of(lines);
    puzzle->RevealImage = reveal;
    puzzle->DrawingCanvasGroup = group;
    root->SetActive(true);
    return root;
}
