/*
 * Checks where GridLayoutGroup puts its cells for different constraints, start corners and axes,
 * and how it aligns and measures the filled block. The fixture holds one panel with fixed cell
 * size and spacing; Children fills it and CellAt turns a column and row into the expected world
 * position. Layout runs through a forced canvas update or a stepped frame before any rect is
 * compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestHelpers.h"
#include "engine/ui/GridLayoutGroup.h"

namespace {

using engine::GridLayoutGroup;
using engine::RectTransform;
using engine::Vector2;

class GridLayoutGroupTest : public uitest::UiTest {
public:
    void SetUp() override {
        SetScreen(800, 600);
        canvas = MakeCanvas();
        // 250x200 panel, its top-left corner at (0, 600).
        panel = MakeRect("panel", canvas->GetTransform(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {250, 200});
        grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
        // Cell size plus spacing gives steps of 50 + 10 = 60 across and 40 + 5 = 45 down. CellAt
        // has these numbers written in, so the two must change together.
        grid->SetCellSize({50, 40});
        grid->SetSpacing({10, 5});
    }
    // The children start as 1x1 rects at the panel's centre, so a matching 50x40 rect can only
    // come from the grid.
    std::vector<RectTransform*> Children(int count) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(MakeRect("cell", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1, 1}));
        return out;
    }
    // Cell (column, row) from the top-left, as the bottom-left corner of its world rect.
    static Vector2 CellAt(int column, int row) { return {column * 60.0f, 600.0f - 40.0f - row * 45.0f}; }

    engine::Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    GridLayoutGroup* grid = nullptr;
};

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    // The number of children, not the constraint count, which is 2 in every case. It must equal
    // the length of cells.
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    std::vector<std::pair<int, int>> cells;  // column, row of each child in order
};

TEST_F(GridLayoutGroupTest, PlacesCellsByConstraintCornerAndAxis) {
    using C = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    using K = GridLayoutGroup::Constraint;
    // The corner decides where filling starts, while cells still count from the top-left. From the
    // lower left, three children in two columns need two rows: the first two take the bottom row,
    // (0, 1) and (1, 1), and the third goes above at (0, 0).
    const GridCase cases[] = {
        // 250 wide fits four 50-wide cells with 10 spacing.
        {"flexible rows of four",
         K::Flexible,
         5,
         C::UpperLeft,
         A::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}},
        {"two columns", K::FixedColumnCount, 5, C::UpperLeft, A::Horizontal, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"two rows, down first",
         K::FixedRowCount,
         5,
         C::UpperLeft,
         A::Vertical,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {"from the upper right", K::FixedColumnCount, 3, C::UpperRight, A::Horizontal, {{1, 0}, {0, 0}, {1, 1}}},
        {"from the lower left", K::FixedColumnCount, 3, C::LowerLeft, A::Horizontal, {{0, 1}, {1, 1}, {0, 0}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs backwards because each destroyed child leaves the list at once and would shift the
        // indices after it. Immediate removal also keeps old cells out of the layout forced below.
        for (int i = panel->ChildCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(panel->GetChild(i)->GetGameObject());
        grid->SetConstraint(c.constraint);
        // The flexible case expects four columns in spite of this count.
        grid->SetConstraintCount(2);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        const auto children = Children(c.count);
        engine::Canvas::ForceUpdateCanvases();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Vector2 expected = CellAt(c.cells[i].first, c.cells[i].second);
            uitest::ExpectRectNear(children[i]->WorldRect(), {expected.x, expected.y, 50, 40});
        }
    }
}

TEST_F(GridLayoutGroupTest, AlignmentCentresTheFilledBlockAndPreferredSizeCountsCells) {
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    const auto children = Children(3);
    Step();
    // Block 110 x 85 centred in 250 x 200: starts 70 in from the left and 57.5 down from the top.
    uitest::ExpectRectNear(children[0]->WorldRect(), {70, 600 - 57.5f - 40, 50, 40});
    // The third child begins the second row: 45 down plus its height of 40 is 85. It stays at x =
    // 70, since the block is centred as a whole and a short row is not centred by itself.
    uitest::ExpectRectNear(children[2]->WorldRect(), {70, 600 - 57.5f - 85, 50, 40});
    // Axis 0 is the width, 2 * 50 + 10, and axis 1 the height, 2 * 40 + 5.
    EXPECT_FLOAT_EQ(grid->LayoutPreferred(0), 110);
    EXPECT_FLOAT_EQ(grid->LayoutPreferred(1), 85);
}

}  // namespace
