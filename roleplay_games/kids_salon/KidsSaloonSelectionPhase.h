#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

// The kids salon's picker: one of the four kids.
class KidsSaloonSelectionPhase : public com::Merrowin::Core::VariantSelectionPhase {
public:
    static constexpr const char* kSceneName = "KidsSaloon";

    KidsSaloonSelectionPhase() { row = VariantSelectionTable::Find(kSceneName); }
};
