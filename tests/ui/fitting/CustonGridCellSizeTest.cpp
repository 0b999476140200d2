/*
 * Checks a component that, on its first start, sets a grid's cell width so that two columns fit
 * across its rectangle, less a margin. The rectangle and margin are set up first, and a frame must
 * pass before the result can be read.
 */
#include "ui/fitting/CustonGridCellSize.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

class CustonGridCellSizeTest : public testsupport::WorldTest {};

TEST_F(CustonGridCellSizeTest, TwoColumnsAcrossTheRectangleWhenItFirstStarts) {
    struct Case {
        float rectWidth;
        int adjustedCellSize;
        float cellWidth;
    };
    // The cell width is half the rectangle less the margin: 600 / 2 - 70 = 230. A width of 100
    // would give 50 - 70 = -20, which is held at 0.
    const Case cases[] = {
        {600, 70, 230},  // the default margin
        {600, 0, 300},
        {140, 70, 0},
        {100, 70, 0},  // too narrow: no negative cells
    };
    for (const auto& c : cases) {
        engine::GameObject* object = engine::RectTransform::CreateObject("Grid", nullptr, false);
        engine::RectTransform::Of(object)->SetSizeDelta({c.rectWidth, 400});
        auto* grid = object->AddComponent<engine::GridLayoutGroup>();
        // The height 120 must survive the fit, since only the width is computed.
        grid->SetCellSize({50, 120});
        auto* fitter = object->AddComponent<CustonGridCellSize>();
        fitter->adjustedCellSize = c.adjustedCellSize;
        object->SetActive(true);
        EXPECT_FLOAT_EQ(grid->CellSize().x, 50) << "nothing before the first start";
        Step();
        EXPECT_FLOAT_EQ(fitter->width, c.rectWidth);
        EXPECT_FLOAT_EQ(grid->CellSize().x, c.cellWidth) << c.rectWidth << " less " << c.adjustedCellSize;
        EXPECT_FLOAT_EQ(grid->CellSize().y, 120);
    }
}

TEST_F(CustonGridCellSizeTest, AppliesOnlyOnceAndReportsAMissingGrid) {
    engine::GameObject* object = engine::RectTransform::CreateObject("Grid");
    engine::RectTransform::Of(object)->SetSizeDelta({600, 400});
    auto* grid = object->AddComponent<engine::GridLayoutGroup>();
    object->AddComponent<CustonGridCellSize>();
    Step();
    // A second fit would give 1000 / 2 - 70 = 430, so the 230 below shows that enabling the object
    // again does not repeat it.
    engine::RectTransform::Of(object)->SetSizeDelta({1000, 400});
    object->SetActive(false);
    object->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(grid->CellSize().x, 230);

    testsupport::LogCapture log;
    // This object has a rectangle but no grid, which is enough for the report.
    engine::RectTransform::CreateObject("Bare")->AddComponent<CustonGridCellSize>();
    Step();
    EXPECT_TRUE(log.Contains("CustonGridCellSize: no grid layout or rectangle on Bare"));
}

}  // namespace
