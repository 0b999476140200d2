#pragma once

#include "LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled from a start corner along a start axis. The column (or row)
// count is fixed by the constraint, or as many as fit in the rect when flexible. The filled block is
// aligned inside the padded rect by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetProperty(cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetProperty(spacing_, spacing); }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count) { SetProperty(constraintCount_, count < 1 ? 1 : count); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    // Cells that fit along an axis of the rect (at least 1).
    int CellsThatFit(int axis) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
