#pragma once

#include "activity_framework/phases/Phase.h"

namespace Merrowin::Common {

// The common base of the games' decoration phases, which add their own set-up after the base start.
class DecorationPhase : public com::Merrowin::Core::Phase {
public:
    void StartPhase() override { Phase::StartPhase(); }
};

}  // namespace Merrowin::Common
