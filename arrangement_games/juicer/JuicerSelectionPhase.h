#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

namespace com::Merrowin::juicer {

// The juicer's picker: orange juice, strawberry shake, banana smoothie or watermelon juice.
class JuicerSelectionPhase : public Core::VariantSelectionPhase {
public:
    static constexpr const char* kSceneName = "JuicerMain";

    JuicerSelectionPhase() { row = VariantSelectionTable::Find(kSceneName); }
};

}  // namespace com::Merrowin::juicer
