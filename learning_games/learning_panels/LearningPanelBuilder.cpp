/*
 * Turns one row of the panel table into a panel object: a title, a grid of item cards and the
 * activity component that later makes the cards tappable. Build asks FitGrid for the cell size
 * first and hands it to Item, so pictures, captions, corners and eyelids are all fractions of that
 * one number. Item gives each card a hidden outline child under the name the activity searches for
 * on a tap. The items object should hold cards and nothing else, because outside the Sounds panel
 * the activity takes each of its children as an item.
 */
#include "learning_games/learning_panels/LearningPanelBuilder.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "learning_games/learning_panels/AlphabetActivity.h"
#include "learning_games/learning_panels/BlinkForC.h"
#include "learning_games/learning_panels/LearningWheelActivity.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using Data = LearningPanelsTable;
using engine::Color;
using engine::Vector2;

constexpr float kTitleHeight = 90;
constexpr Color kInk{0.20f, 0.16f, 0.30f, 1};

// Moves each channel the given share of the way to white and makes the result opaque: 0.5 with
// amount 0.7 becomes 0.85.
Color Lighter(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, 1};
}

// A name not listed here, as well as "Circle" itself, gives a circle.
engine::ShapeKind ShapeOf(std::string_view name) {
    if (name == "RoundedRectangle") return engine::ShapeKind::RoundedRectangle;
    if (name == "Star") return engine::ShapeKind::Star;
    if (name == "Ring") return engine::ShapeKind::Ring;
    return engine::ShapeKind::Circle;
}

engine::SpritePtr ItemPicture(const Data::Item& item, int pixels) {
    auto& art = engine::ArtKit::Current();
    switch (item.kind) {
        case Data::Kind::Picture:
            return art.Picture(item.art, pixels);
        case Data::Kind::Colour:
        case Data::Kind::Shape: {
            engine::ShapeStyle shape;
            // A colour swatch is a circle whatever its art says; only a Shape item has its art
            // read as a shape name.
            shape.kind = item.kind == Data::Kind::Colour ? engine::ShapeKind::Circle : ShapeOf(item.art);
            shape.width = shape.height = pixels;
            shape.fill = item.colour;
            shape.innerRatio = shape.kind == engine::ShapeKind::Ring ? 0.55f : 0;
            if (shape.kind == engine::ShapeKind::RoundedRectangle) shape.cornerRadius = pixels * 0.12f;
            shape.outline = Color{0.25f, 0.25f, 0.25f, 1};
            shape.outlineWidth = 3;
            return art.Shape(shape);
        }
        case Data::Kind::Text:
            return nullptr;
    }
    // Reached only by a kind outside the enum, since each case above returns.
    return nullptr;
}

// Two lids over a face's eyes, closing downwards.
void AddEyelids(engine::GameObject* card, float picture, float lift) {
    auto& art = engine::ArtKit::Current();
    engine::ShapeStyle lid;
    lid.kind = engine::ShapeKind::Circle;
    // The cast drops the fraction: a picture of 129.2 gives lids 21 pixels wide.
    lid.width = lid.height = static_cast<int>(picture * 0.17f);
    lid.fill = Color::White();
    auto* blink = card->AddComponent<BlinkForC>();
    blink->EyeColor = Color{0.55f, 0.38f, 0.22f, 1};
    for (float side : {-1.0f, 1.0f}) {
        engine::Image* image = SceneKit::Picture("Eyelid", card->GetTransform(), art.Shape(lid), {0.5f, 0.5f},
                                                 {side * picture * 0.17f, lift + picture * 0.06f});
        image->SetType(engine::Image::Type::Filled);
        image->SetFillMethod(engine::Image::FillMethod::Vertical);
        image->SetFillOrigin(1);
        // Nothing of the lid is drawn at 0, so the eyes start open.
        image->SetFillAmount(0);
        image->SetRaycastTarget(false);
        blink->BlinkControl.emplace_back(image);
    }
}

}  // namespace

// Puts a space before the first "Animals" only; a name without it, such as "HouseHold", comes back
// unchanged.
std::string LearningPanelBuilder::Label(std::string name) {
    if (const auto at = name.find("Animals"); at != std::string::npos) name.replace(at, 7, " Animals");
    return name;
}

// Tries every column count and keeps the one with the largest cell. Ten items in 1000 x 600 with
// spacing 18 give 188 for 4 columns (three rows limit the height) and 185.6 for 5 (the width
// limits), so 4 wins.
LearningPanelBuilder::Grid LearningPanelBuilder::FitGrid(int count, Vector2 area, float spacing, float maxCell) {
    Grid best;
    // The Sounds panel has no table items and ends here with one column and a cell of 0.
    if (count <= 0) return best;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounds up, so a partly filled last row still counts: 10 items in 4 columns need 3 rows.
        const int rows = (count + columns - 1) / columns;
        const float cell =
            std::min({(area.x - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns),
                      (area.y - spacing * static_cast<float>(rows - 1)) / static_cast<float>(rows), maxCell});
        // The strict comparison keeps the fewest columns on a tie, for instance when maxCell caps
        // several candidates.
        if (cell > best.cell) best = {columns, cell};
    }
    return best;
}

engine::GameObject* LearningPanelBuilder::Item(engine::Transform* parent, const Data::Item& item, float cell,
                                               Color tint) {
    auto& art = engine::ArtKit::Current();
    // The object keeps the full item name, any "S_" included, because a tap sends this name on as
    // the voice tag.
    engine::GameObject* card = SceneKit::Object(item.name, parent, {0.5f, 0.5f}, {0, 0}, {cell, cell});
    auto* back = card->AddComponent<engine::Image>();
    // The sprite is white and named by size alone; the tint is applied through SetColor, so it
    // needs no place in the name.
    back->SetSprite(SceneKit::RoundedRect("LearningPanels/Card" + std::to_string(static_cast<int>(cell)), {cell, cell},
                                          Color::White(), cell * 0.16f));
    back->SetColor(Lighter(tint, 0.7f));
    const bool caption = item.kind != Data::Kind::Text;
    const float picture = caption ? cell * 0.68f : cell * 0.8f;
    const float lift = caption ? cell * 0.09f : 0;
    if (item.kind == Data::Kind::Text) {
        engine::GameObject* face = SceneKit::Object("Face", card->GetTransform(), {0.5f, 0.5f}, {0, 0}, {cell, cell});
        SceneKit::AddLabel(face, item.art, {.size = static_cast<int>(cell * 0.6f), .color = kInk});
    } else {
        SceneKit::Picture("Picture", card->GetTransform(), ItemPicture(item, static_cast<int>(picture)), {0.5f, 0.5f},
                          {0, lift})
            ->SetRaycastTarget(false);
        engine::GameObject* name =
            SceneKit::Object("Caption", card->GetTransform(), {0.5f, 0}, {0, cell * 0.12f}, {cell, cell * 0.22f});
        std::string_view text = item.name;
        // A sound group item's tag names its call; the card reads the animal's name.
        if (text.starts_with("S_")) text.remove_prefix(2);
        // The floor of 16 takes over for cells below about 114; a cell of 190 gives 26.
        SceneKit::AddLabel(name, std::string(text),
                           {.size = static_cast<int>(std::max(16.0f, cell * 0.14f)), .color = kInk});
    }
    // The art name decides, not the animal: "dog-face" gets eyelids, "lion" does not.
    if (item.kind == Data::Kind::Picture && std::string_view(item.art).ends_with("-face"))
        AddEyelids(card, picture, lift);
    engine::ShapeStyle ring;
    ring.kind = engine::ShapeKind::RoundedRectangle;
    ring.width = ring.height = static_cast<int>(cell);
    ring.fill = Color::Clear();
    ring.cornerRadius = cell * 0.16f;
    ring.outline = Color{1.0f, 0.85f, 0.2f, 1};
    ring.outlineWidth = 8;
    // Must stay a direct child of the card with this name, or a tap finds no outline to flash.
    engine::Image* outline =
        SceneKit::StretchedPicture(LearningWheelActivity::kOutlineName, card->GetTransform(), art.Shape(ring));
    outline->SetRaycastTarget(false);
    outline->SetAlpha(0);
    return card;
}

LearningWheelActivity* LearningPanelBuilder::Build(engine::Transform* parent, const Data::Panel& panel, Vector2 area) {
    const std::string name(LearningWheelActivityName(panel.category));
    engine::GameObject* object = engine::RectTransform::CreateObject(name, parent, false);
    engine::RectTransform::Of(object)->StretchToParent();
    object->AddComponent<engine::CanvasGroup>();
    // On a tall screen the title sits below the back button.
    const float titleY = area.x < area.y ? -kTitleHeight / 2 - 130 : -kTitleHeight / 2 - 10;
    // The offset from the top edge is -55 on a wide or square area and -175 on a tall one.
    engine::GameObject* title =
        SceneKit::Object("Title", object->GetTransform(), {0.5f, 1}, {0, titleY}, {area.x, kTitleHeight});
    SceneKit::AddLabel(title, Label(name), {.size = 56, .color = Color::White(), .outline = kInk, .outlineWidth = 4});
    engine::GameObject* items =
        SceneKit::Object("Items", object->GetTransform(), {0.5f, 0.5f}, {0, -kTitleHeight / 2}, area);
    const Grid grid = FitGrid(static_cast<int>(panel.items.size()), area);
    auto* layout = items->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({grid.cell, grid.cell});
    // The same spacing FitGrid assumed by default; a different value here would make the grid miss
    // the area it was sized for.
    layout->SetSpacing({kSpacing, kSpacing});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(grid.columns);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    for (const Data::Item& item : panel.items) Item(items->GetTransform(), item, grid.cell, panel.tint);
    LearningWheelActivity* activity = panel.category == ELearningWheelActivities::Alphabets
                                          ? object->AddComponent<AlphabetActivity>()
                                          : object->AddComponent<LearningWheelActivity>();
    // InitializeActivity reads the category and the container when the panel starts, so both have
    // to be set before then.
    activity->ActivityName = panel.category;
    activity->Thumbnail = engine::ArtKit::Current().Picture(panel.thumbnail, 160);
    activity->ActivityContainer = items;
    return activity;
}
