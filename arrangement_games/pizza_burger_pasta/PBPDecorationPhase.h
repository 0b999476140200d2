#pragma once

#include "activity_framework/phases/DecorationPhase.h"

// The cook's garnishing: the chosen dish shown with its menu, the tutorial button only while the
// tutorial is off, and Done serving the dish.
class PBPDecorationPhase : public Merrowin::Common::DecorationPhase {
public:
    void StartPhase() override;
    void EndPhase() override;
};
