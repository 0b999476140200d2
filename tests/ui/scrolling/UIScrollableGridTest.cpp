/*
 * Checks how a scrolling grid works out its lines from cell size, spacing and constraint, and how
 * it resizes its content to fit them. The fixture gives each test a content of 420 x 330 without a
 * grid layout, and the tests add and configure one as they need. Sizing is run directly through
 * SizedGrid, apart from filling, so the numbers depend on the layout and the item count alone.
 */
#include "ui/scrolling/UIScrollableGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

// Lets the tests run the two sizing steps, in the order they depend on: cells and lines first,
// then the content size.
class SizedGrid : public UIScrollableGrid {
public:
    void Size() {
        CalculateContentHolder();
        SetViewPortSize();
    }
};

class UIScrollableGridTest : public testsupport::WorldTest {
public:
    UIScrollableGridTest() {
        engine::GameObject* listObject = engine::RectTransform::CreateObject("Grid");
        // A zero-sized list, so a stretched content measures its size delta alone.
        engine::RectTransform::Of(listObject)->SetSizeDelta({0, 0});
        scroll = listObject->AddComponent<engine::ScrollRect>();
        engine::GameObject* contentObject = engine::RectTransform::CreateObject("Content", listObject->GetTransform());
        content = engine::RectTransform::Of(contentObject);
        content->SetSizeDelta({420, 330});
        scroll->SetContent(content);
        grid = listObject->AddComponent<SizedGrid>();
        prefab = engine::RectTransform::CreateObject("Cell");
        prefab->SetActive(false);
    }

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    SizedGrid* grid = nullptr;
    engine::GameObject* prefab = nullptr;
};

TEST_F(UIScrollableGridTest, AMissingGridIsReportedThenAddedForSizing) {
    testsupport::LogCapture log;
    // The missing layout is logged, yet the fill goes on and makes all five items. It is the later
    // sizing that adds the layout.
    grid->SetPrefab(prefab).SetData(std::vector<int>(5)).Initialize();
    EXPECT_TRUE(log.Contains("Grid Layout Group Not Set"));
    EXPECT_EQ(grid->GetContents().size(), 5u);
    grid->Size();
    EXPECT_NE(content->GetGameObject()->GetComponent<engine::GridLayoutGroup>(), nullptr);
}

TEST_F(UIScrollableGridTest, SizingCountsCellsAndGrowsTheContentByWholeLines) {
    auto* layout = content->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({90, 100});
    layout->SetSpacing({10, 10});
    // Setting the data is enough: sizing needs the number of elements, not a prefab or made items.
    grid->SetData(std::vector<int>(9));

    // Vertical, fixed to 3 columns: rows of 110, 9 items in 3 rows.
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    // The pitch is cell plus spacing: 90 + 10 = 100 and 100 + 10 = 110. Three rows of 110 give a
    // height of 330, and the width stays as it was.
    grid->Size();
    EXPECT_FLOAT_EQ(grid->_elementWidth, 100);
    EXPECT_FLOAT_EQ(grid->_elementHeight, 110);
    EXPECT_EQ(grid->_numberOfColumns, 3);
    EXPECT_EQ(grid->_numberOfRows, 3);
    EXPECT_EQ(content->SizeDelta(), engine::Vector2(420, 330));
    EXPECT_EQ(layout->StartAxis(), engine::GridLayoutGroup::Axis::Horizontal);

    // Horizontal and flexible: 330 / 110 = 3 rows, so 9 items take 3 columns of 100.
    scroll->SetVertical(false);
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::Flexible);
    // Sizing writes to the content, so its starting size is restored; the flexible case takes its
    // row count from this height.
    content->SetSizeDelta({420, 330});
    grid->Size();
    EXPECT_EQ(grid->_numberOfRows, 3);
    EXPECT_EQ(content->SizeDelta().x, 300);
    EXPECT_EQ(layout->StartAxis(), engine::GridLayoutGroup::Axis::Vertical);
}

TEST_F(UIScrollableGridTest, CellsLargerThanTheContentGiveNoLinesRatherThanADivisionByZero) {
    auto* layout = content->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({1000, 1000});
    // No constraint is set, so the columns come from the width: 1000 goes into 420 no times. With
    // no columns there can be no rows, and the height becomes 0.
    grid->SetData(std::vector<int>(4));
    grid->Size();
    EXPECT_EQ(grid->_numberOfColumns, 0);
    EXPECT_EQ(content->SizeDelta().y, 0);
}

}  // namespace
