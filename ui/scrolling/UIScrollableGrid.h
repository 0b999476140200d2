#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/scrolling/UIScrollable.h"

// The grid variant of the list: the items sit in the cells of a grid layout on the content.
class UIScrollableGrid : public UIScrollable {
public:
    int _numberOfRows = 0;
    int _numberOfColumns = 0;
    engine::Ref<engine::GridLayoutGroup> gridLayoutgroup;

protected:
    void SetViewPortSize() override;
    void DoNullChecks() override;
    void CalculateContentHolder() override;

    // The content's grid layout, added when it has none; nullptr without a content.
    engine::GridLayoutGroup* Grid();
};
