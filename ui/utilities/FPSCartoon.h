#pragma once

#include "engine/core/Component.h"

// Placed in scenes; has no behaviour.
class FPSCartoon : public engine::Component {
public:
    FPSCartoon() { SetReceivesFrameCalls(false); }
};
