/*
 * Reads the rectangle's width once in Start, keeps it in the public field and derives from it the
 * cell width for two columns. A later resize of the rectangle leaves the cells as they are.
 */
#include "ui/fitting/CustonGridCellSize.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

void CustonGridCellSize::Start() {
    auto* grid = GetComponent<engine::GridLayoutGroup>();
    auto* rect = engine::RectTransform::Of(GetGameObject());
    if (!grid || !rect) {
        engine::Log::Error("CustonGridCellSize: no grid layout or rectangle on " + Name());
        return;
    }
    width = rect->GetRect().width;
    // With the default 70, a rectangle 1000 wide gives 500 - 70 = 430 per cell, while one 100 wide
    // gives 50 - 70 = -20, which is raised to 0 below.
    float cellWidth = width * 0.5f - static_cast<float>(adjustedCellSize);
    if (cellWidth < 0.0f) {
        // A rectangle narrower than two margins would get cells of negative width, laid out backwards.
        engine::Log::Warning("CustonGridCellSize: " + Name() + " is too narrow for two columns; cells get width 0");
        cellWidth = 0.0f;
    }
    grid->SetCellSize({cellWidth, grid->CellSize().y});
}
