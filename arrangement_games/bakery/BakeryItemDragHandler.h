#pragma once

#include "activity_framework/drag_drop/ItemDragHandler2.h"

// A decoration dragged from the bakery's sub-menu. Each drop looks for its target afresh: a decoration whose
// category matches no spot misses, instead of landing on the spot of the drag before it.
class BakeryItemDragHandler : public com::Merrowin::Core::Example::ItemDragHandler2 {
public:
    void OnPointerUp(engine::GameObject* carried) override;
};
