#pragma once

#include <string>
#include <vector>

#include "activity_framework/placeholders/KidsRoomPlaceholder.h"
#include "engine/core/Ref.h"

// A drop target that shows one of its child variants: the child named exactly like the dropped item.
// Most games replace the shown variant; the flower shop adds to it (a new message card replaces the
// card), "Decor1" and "Decor2" replace the animals, and the farm keeps only the last drop shown.
class CommonPlaceHolder : public com::Merrowin::KidsRoom::KidsRoomPlaceholder {
public:
    // Set in the scene: the variants, with their tags.
    std::vector<engine::Ref<engine::GameObject>> subItemList;
    engine::Ref<engine::GameObject> curActiveObj;
    std::vector<engine::Ref<engine::GameObject>> DroppedObjects;
    bool UseOnlyOneItem = false;

    void OnItemPlaced(const std::string& itemName) override;
};
