#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

namespace com::Merrowin::Bakery {

// The bakery's picker: the cake, the cupcake or the cookies.
class BakerySelectionPhase : public Core::VariantSelectionPhase {
public:
    static constexpr const char* kSceneName = "BakeryMain";

    BakerySelectionPhase() { row = VariantSelectionTable::Find(kSceneName); }
};

}  // namespace com::Merrowin::Bakery
