#pragma once

#include "engine/core/Component.h"

// Placed in scenes; has no behaviour.
class ScaleObject : public engine::Component {
public:
    ScaleObject() { SetReceivesFrameCalls(false); }
};
