#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

// The dress-up's picker: the boy (0) or the girl (1).
class KDSelectionPhase : public com::Merrowin::Core::VariantSelectionPhase {
public:
    static constexpr const char* kSceneName = "KidsDressingMain";

    KDSelectionPhase() { row = VariantSelectionTable::Find(kSceneName); }
};
