/*
 * Adapts the list's checks and measurements to a grid, while clearing, filling and scrolling stay
 * with the base class. CalculateContentHolder stores the cell pitch and the numbers of rows and
 * columns. SetViewPortSize depends on those values, so it has to run after it; with a count of
 * zero across, the content gets a length of zero.
 */
#include "ui/scrolling/UIScrollableGrid.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "foundation/extensions/ComponentExtensions.h"

namespace {

// Whole cells that fit; a zero pitch fits none rather than dividing by it.
int CellsIn(float length, float pitch) { return pitch > 0.0f ? static_cast<int>(std::floor(length / pitch)) : 0; }

// Lines of cells the items need; none across zero lines.
int LinesFor(int items, int across) { return across > 0 ? (items + across - 1) / across : 0; }

}  // namespace

engine::GridLayoutGroup* UIScrollableGrid::Grid() {
    // A grid that is already set wins, and the content is not looked at again.
    if (gridLayoutgroup) return gridLayoutgroup.Get();
    engine::RectTransform* content = GetScrollRect()->Content();
    if (!content) return nullptr;
    engine::GameObject* object = content->GetGameObject();
    auto* grid = object->GetComponent<engine::GridLayoutGroup>();
    if (!grid) grid = object->AddComponent<engine::GridLayoutGroup>();
    gridLayoutgroup = grid;
    return grid;
}

void UIScrollableGrid::DoNullChecks() {
    engine::RectTransform* content = GetScrollRect()->Content();
    if (!_prefab) {
        engine::Log::Error("Prefab not set");
    } else if (!content) {
        engine::Log::Error("container not set");
    } else if (!content->GetGameObject()->GetComponent<engine::GridLayoutGroup>()) {
        engine::Log::Error("Grid Layout Group Not Set");
    } else if (auto* fitter = content->GetGameObject()->GetComponent<engine::ContentSizeFitter>()) {
        engine::Object::Destroy(fitter);
    }
}

void UIScrollableGrid::CalculateContentHolder() {
    engine::GridLayoutGroup* grid = Grid();
    engine::RectTransform* content = GetScrollRect()->Content();
    if (!grid || !content) return;
    // The pitch is one cell plus one gap, so a cell of 100 with a spacing of 10 gives 110.
    _elementWidth = grid->Spacing().x + grid->CellSize().x;
    _elementHeight = grid->Spacing().y + grid->CellSize().y;
    const engine::Vector2 size = content->Size();
    const bool fixedColumns = grid->GetConstraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount;
    const bool fixedRows = grid->GetConstraint() == engine::GridLayoutGroup::Constraint::FixedRowCount;
    // Only the constraint across the scroll direction counts: fixed columns for a vertical list,
    // fixed rows for a horizontal one. Otherwise the count is what fits, so a width of 350 at a
    // pitch of 110 gives 3 columns.
    if (IsVertical()) {
        _numberOfRows = CellsIn(size.y, _elementHeight);
        _numberOfColumns = fixedColumns ? grid->ConstraintCount() : CellsIn(size.x, _elementWidth);
    } else {
        _numberOfColumns = CellsIn(size.x, _elementWidth);
        _numberOfRows = fixedRows ? grid->ConstraintCount() : CellsIn(size.y, _elementHeight);
    }
}

void UIScrollableGrid::SetViewPortSize() {
    engine::GridLayoutGroup* grid = Grid();
    engine::RectTransform* content = GetScrollRect()->Content();
    if (!grid || !content) return;
    // Read before the anchors change, so that the size across the scroll direction is written back
    // as it was.
    const engine::Vector2 current = content->SizeDelta();
    if (IsVertical()) {
        ComponentExtensions::SetAnchor(content, AnchorPresets::HorStretchTop, 0, 0);
        // Ten items in 3 columns need 4 rows, the last one part full; at a pitch of 110 the
        // content is 440 long.
        content->SetSizeDelta(
            {current.x, _elementHeight * static_cast<float>(LinesFor(_totalGameobjects, _numberOfColumns))});
        // Filling goes across first, so further items add rows and the content grows in the scroll
        // direction.
        grid->SetStartAxis(engine::GridLayoutGroup::Axis::Horizontal);
    } else {
        ComponentExtensions::SetAnchor(content, AnchorPresets::VertStretchLeft, 0, 0);
        content->SetSizeDelta(
            {_elementWidth * static_cast<float>(LinesFor(_totalGameobjects, _numberOfRows)), current.y});
        grid->SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    }
}
