#pragma once

#include "activity_framework/phases/DecorationPhase.h"

namespace com::Merrowin::KidsMusic {

// The playing phase: the chosen instrument's panel, with the menu music off while it plays. Once no
// tutorial runs, the overlay offers Done, which leads on to the result.
class KidsMusicActivityPhase : public ::Merrowin::Common::DecorationPhase {
public:
    static constexpr double kTutorialHoldSeconds = 1.0;
    static constexpr double kDoneCheckSeconds = 0.5;
    // The panel's intro plays out before Done is offered.
    static constexpr double kDoneFirstSeconds = 2.0;

    void StartPhase() override;
    void EndPhase() override;

private:
    void OfferDoneOnceFree();
};

}  // namespace com::Merrowin::KidsMusic
