#pragma once

#include "engine/core/Component.h"

namespace com::Merrowin::Core {

// One step of a game (making, decorating, result ...). Its scene object is shown while it runs; games
// override the hooks for their own work.
class Phase : public engine::Component {
public:
    virtual void StartPhase();
    virtual void EndPhase();
};

}  // namespace com::Merrowin::Core
