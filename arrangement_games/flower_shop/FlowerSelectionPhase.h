#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

// The flower shop's picker: one of the three shops.
class FlowerSelectionPhase : public com::Merrowin::Core::VariantSelectionPhase {
public:
    static constexpr const char* kSceneName = "FlowerShopNew";

    FlowerSelectionPhase() { row = VariantSelectionTable::Find(kSceneName); }
};
