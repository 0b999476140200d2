/*
 * Lays out the picker for the screen's shape and wires it while it is still inactive. Layout picks
 * the measurements, BuildSection fills each of the three strips with cells, and Build hands the
 * resulting lists to ShapesTable together with the section buttons. Section indices 0, 1 and 2
 * mean lower case, upper case and numbers throughout, so names, colours, cells and buttons must
 * keep that order. The picker and then the stage root are switched on last.
 */
#include "letters_speech/tracing/TracingMainScene.h"

#include <cmath>
#include <string>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "letters_speech/tracing/ShapesManager.h"
#include "letters_speech/tracing/ShapesTable.h"
#include "letters_speech/tracing/TableShape.h"
#include "letters_speech/tracing/TracingActivityManager.h"
#include "letters_speech/tracing/TracingFigures.h"
#include "letters_speech/tracing/TracingSounds.h"
#include "letters_speech/tracing/TracingTable.h"
#include "ui/audio/AudioController.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr float kCellCorner = 28;
// The label's font size as a share of the cell's side: a cell of 100 gets a 62 pixel label.
constexpr float kLabelShare = 0.62f;

// The tall layout needs a current screen that is higher than it is wide. A square screen, or none
// at all, gets the wide one.
const TracingTable::PickerLayout& Layout() {
    const engine::Screen* screen = engine::Screen::Current();
    return screen && screen->Height() > screen->Width() ? TracingTable::kPickerTall : TracingTable::kPickerWide;
}

// A cell: a card with the figure on it, named "<label>-<place>".
TableShape* Cell(engine::Transform* section, const TracingFigures::Figure& figure, int id, Vector2 at, float size,
                 engine::Color colour) {
    SceneKit::ButtonStyle style;
    style.size = {size, size};
    style.corner = kCellCorner;
    style.label = SceneKit::LabelStyle{static_cast<int>(std::lround(size * kLabelShare)), colour};
    engine::Button* button = SceneKit::TextButton(std::string(figure.label) + "-" + std::to_string(id), section,
                                                  figure.label, at, style, "TracingMain/Cell");
    return button->GetGameObject()->AddComponent<TableShape>();
}

std::vector<engine::Ref<TableShape>> BuildSection(engine::Transform* content, int index,
                                                  const TracingTable::PickerLayout& layout) {
    // The index doubles as the Section value and as the subscript into the name and colour tables,
    // so it must be 0 to 2.
    const auto figures = TracingFigures::Of(static_cast<TracingFigures::Section>(index));
    const bool numbers = index == 2;
    const int columns = numbers ? layout.numberColumns : layout.letterColumns;
    const float cell = numbers ? layout.numberCell : layout.letterCell;
    const float gap = numbers ? layout.numberGap : layout.letterGap;
    const int count = static_cast<int>(figures.size());
    // Rounds up so that a part-filled row counts: 26 figures in 7 columns give (26 + 6) / 7 = 4
    // rows.
    const int rows = (count + columns - 1) / columns;
    const float step = cell + gap;
    engine::GameObject* section =
        SceneKit::Object(TracingTable::kSectionNames[index] + std::string("Section"), content, kMiddle,
                         {(static_cast<float>(index) - 1) * TracingTable::kSectionSpacing, 0},
                         {TracingTable::kSectionSpacing, layout.stripHeight});
    std::vector<engine::Ref<TableShape>> cells;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        // The last row is centred under the full ones.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        // Both coordinates count in steps from the grid's middle. With 26 figures in 7 columns the
        // last row holds 5, so its columns run from -2 to 2 steps, and the 4 rows run from 1.5
        // down to -1.5.
        const Vector2 at{(static_cast<float>(column) - (inRow - 1) / 2.0f) * step,
                         ((rows - 1) / 2.0f - static_cast<float>(row)) * step};
        // Places are counted from 1, so the first cell of a section with label "a" is named "a-1".
        cells.emplace_back(Cell(section->GetTransform(), figures[static_cast<std::size_t>(i)], i + 1, at, cell,
                                TracingTable::kSectionColours[index]));
    }
    return cells;
}

}  // namespace

void TracingMainScene::Build() {
    const TracingTable::PickerLayout& layout = Layout();
    SceneStage::Options options;
    options.reference = layout.reference;
    SceneStage stage = SceneStage::Build(kName, TracingTable::kBackground, options);
    engine::Transform* canvas = stage.canvas;
    engine::Transform* root = stage.root->GetTransform();

    auto* sounds = engine::GameObject::Create("AudioController", root)->AddComponent<AudioController>();
    sounds->audioData = TracingSounds::Picker();
    auto* activity = engine::GameObject::Create("TracingActivityManager", root)->AddComponent<TracingActivityManager>();
    activity->AudioController = sounds;

    engine::GameObject* picker = SceneKit::Object("ShapesTable", canvas, kMiddle, {0, 0}, layout.reference);
    // Kept inactive until the end of Build, so that ShapesTable has its scroller, cells and
    // buttons before it first goes live.
    picker->SetActive(false);
    engine::Transform* pickerTransform = picker->GetTransform();

    engine::GameObject* view = SceneKit::Object("ScrollView", pickerTransform, kMiddle, {0, layout.stripY},
                                                {layout.reference.x, layout.stripHeight});
    view->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The strip moves sideways only, and clamping keeps it from being dragged past the first or
    // last section.
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject* content = SceneKit::Object("Content", view->GetTransform(), kMiddle, {0, 0},
                                                   {3 * TracingTable::kSectionSpacing, layout.stripHeight});
    auto* contentRect = RectTransform::Of(content);
    // Opens the strip at the offset ShapesTable keeps for section 0.
    contentRect->SetAnchoredPosition({ShapesTable::kSectionX[0], 0});
    scroll->SetContent(contentRect);
    scroll->SetViewport(RectTransform::Of(view));

    auto* table = picker->AddComponent<ShapesTable>();
    table->AudioController = sounds;
    table->contentScroller = scroll;
    table->lowerShapes = BuildSection(content->GetTransform(), 0, layout);
    table->upperShapes = BuildSection(content->GetTransform(), 1, layout);
    table->numberShapes = BuildSection(content->GetTransform(), 2, layout);

    // The click handlers hold references that can be tested, not raw pointers, so a click after
    // the table is gone does nothing.
    const engine::Ref<ShapesTable> ref(table);
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{(static_cast<float>(i) - 1) * layout.sectionButtonGap, layout.buttonsY};
        // The highlight is sized for a button enlarged by kChosenScale, plus 28 units, which
        // leaves a rim of 14 on every side.
        const Vector2 glow = layout.sectionButton * ShapesTable::kChosenScale + Vector2{28, 28};
        // Made before its button, so that as the earlier sibling it lies behind it.
        engine::Image* highlight =
            SceneKit::Panel(TracingTable::kSectionNames[i] + std::string("Highlight"), pickerTransform, at, glow,
                            {1, 0.85f, 0.3f, 1}, 40, "TracingMain/Highlight");
        // The rim reaches beyond the button and must not catch touches there.
        highlight->SetRaycastTarget(false);
        SceneKit::ButtonStyle style;
        style.size = layout.sectionButton;
        style.fill = TracingTable::kSectionColours[i];
        style.label = SceneKit::LabelStyle{48, engine::Color::White()};
        engine::Button* button =
            SceneKit::TextButton(TracingTable::kSectionNames[i], pickerTransform, TracingTable::kSectionLabels[i], at,
                                 style, std::string("TracingMain/Section") + std::to_string(i));
        button->OnClick().Add([ref, i] {
            if (ref) ref->ToggleIndex(i);
        });
        // Entry i of both lists belongs to section i, the same number the click handler passes to
        // ToggleIndex.
        table->scrollerBtns.emplace_back(button->GetGameObject());
        table->scrollerBgs.emplace_back(highlight->GetGameObject());
    }

    const engine::Ref<TracingActivityManager> back(activity);
    SceneKit::BackButton(canvas)->OnClick().Add([back] {
        if (back) back->OnEscapePress();
    });

    SceneSystems::Place(root);
    // The picker's own flag is set before the root's, so the finished scene starts up as a whole
    // when the root is switched on.
    picker->SetActive(true);
    stage.root->SetActive(true);
}
