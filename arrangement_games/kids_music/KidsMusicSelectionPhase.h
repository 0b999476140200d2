#pragma once

#include "activity_framework/variant_selection/VariantSelectionPhase.h"

namespace com::Merrowin::KidsMusic {

// The instrument picker: the shared picker on the kids music row, whose chosen flag lives on the game's
// controller, where the game's back road clears it.
class KidsMusicSelectionPhase : public com::Merrowin::Core::VariantSelectionPhase {
public:
    KidsMusicSelectionPhase();

    bool IsChosen() const override;
    void MarkChosen() override;
};

}  // namespace com::Merrowin::KidsMusic
