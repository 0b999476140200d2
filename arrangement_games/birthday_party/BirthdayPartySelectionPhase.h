#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

// The party's picker: the garden, the hall or the beach.
class BirthdayPartySelectionPhase : public com::Merrowin::Core::VariantSelectionPhase {
public:
    static constexpr const char* kSceneName = "BirthdayPartyArrangement";

    BirthdayPartySelectionPhase() { row = VariantSelectionTable::Find(kSceneName); }
};
