/*
 * Sizes and places children in equal cells. CalculateLayoutInput turns the child count into
 * columns or rows and reports the space they need; SetLayout works the counts out again and
 * positions the children. Both use CellsThatFit when the constraint is flexible, so those results
 * depend on the rect's size at the moment of the call. The width has to be settled before the
 * vertical pass, because the number of columns then decides the number of rows.
 */
#include "GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Rounds up so that a partly filled line counts as a whole one: 7 children at 3 per line need (7 +
// 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// The last cell has no gap after it, so one gap is added to the room before dividing. Three cells
// of 100 with gaps of 10 take 320, and (320 + 10) / 110 gives 3.
int GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = Along(cellSize_, axis) + Along(spacing_, axis);
    if (step <= 0.0f) return INT_MAX;
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    // The small slack keeps an exact fit from losing a cell to rounding.
    const float room = Along(Rect()->Size(), axis) - padding + Along(spacing_, axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    const int count = static_cast<int>(RectChildren().size());
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        if (constraint_ == Constraint::FixedColumnCount) {
            minCells = preferredCells = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(count, constraintCount_);
        } else {
            // Prefers a near-square block: 10 children ask for 4 columns, while the minimum stays
            // at 1.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        }
    } else {
        if (constraint_ == Constraint::FixedColumnCount) {
            minCells = CeilDiv(count, constraintCount_);
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCells = constraintCount_;
        } else {
            // Reads the rect's current width, so a later width change makes this height out of
            // date.
            minCells = CeilDiv(count, CellsThatFit(0));
        }
        preferredCells = minCells;
    }
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const float step = Along(cellSize_, axis) + Along(spacing_, axis);
    const float spacing = Along(spacing_, axis);
    // Each step includes a gap, so the one after the last cell is taken off. The -1 gives no
    // opinion on flexible size.
    SetLayoutInputForAxis(padding + step * minCells - spacing, padding + step * preferredCells - spacing, -1.0f, axis);
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = RectChildren();
    if (axis == 0) return;  // both axes are placed together once the rect's height is known
    const int count = static_cast<int>(children.size());
    // Also keeps the child count, the upper bound of the clamps below, at 1 or more.
    if (count == 0) return;

    int columns = 1;
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDiv(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    const bool horizontalFirst = startAxis_ == Axis::Horizontal;
    const int perLine = horizontalFirst ? columns : rows;
    int usedColumns = 0;
    int usedRows = 0;
    if (horizontalFirst) {
        // Counts the columns really filled, so that alignment ignores empty cells: 2 children in a
        // line of 5 use 2 columns.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    const Vector2 required{usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                           usedRows * cellSize_.y + (usedRows - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = horizontalFirst ? i % perLine : i / perLine;
        int row = horizontalFirst ? i / perLine : i % perLine;
        // Mirrors inside the used block, so child 0 starts at the chosen corner: with 3 used
        // columns, column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0, start.x + (cellSize_.x + spacing_.x) * column,
                          cellSize_.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1, start.y + (cellSize_.y + spacing_.y) * row,
                          cellSize_.y);
    }
}

}  // namespace engine
