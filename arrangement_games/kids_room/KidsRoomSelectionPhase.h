#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

namespace com::Merrowin::KidsRoom {

// The kids room's picker: the living room, the dining room or the bed room.
class KidsRoomSelectionPhase : public Core::VariantSelectionPhase {
public:
    static constexpr const char* kSceneName = "KidsRoomArrangement";

    KidsRoomSelectionPhase() { row = VariantSelectionTable::Find(kSceneName); }
};

}  // namespace com::Merrowin::KidsRoom
