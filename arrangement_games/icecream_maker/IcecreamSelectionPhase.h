#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

// The ice-cream maker's picker: the cone, the ice lolly or the cup.
class IcecreamSelectionPhase : public com::Merrowin::Core::VariantSelectionPhase {
public:
    static constexpr const char* kSceneName = "IcecreamMaker";

    IcecreamSelectionPhase() { row = VariantSelectionTable::Find(kSceneName); }
};
