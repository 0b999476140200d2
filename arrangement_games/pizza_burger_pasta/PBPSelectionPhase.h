#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

// The cook's picker: the pizza, the burger or the pasta.
class PBPSelectionPhase : public com::Merrowin::Core::VariantSelectionPhase {
public:
    static constexpr const char* kSceneName = "PBPMain";

    PBPSelectionPhase() { row = VariantSelectionTable::Find(kSceneName); }

    // A restart of the phases brings the picker back: it takes a new choice then.
    void StartPhase() override {
        VariantSelectionPhase::StartPhase();
        Submenuchecked = false;
    }
};
