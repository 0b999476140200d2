#pragma once

#include "activity_framework/phases/DecorationPhase.h"

// The open section: its page shows inside the phone, with the background music off.
class BabyPhoneActivityPhase : public Merrowin::Common::DecorationPhase {
public:
    void StartPhase() override;
    void EndPhase() override;
};
