#pragma once

#include "engine/core/Component.h"

// Sizes its rectangle to the box around its own position and its children's rectangles, when asked.
class SizeFitter : public engine::Component {
public:
    SizeFitter() { SetReceivesFrameCalls(false); }

    void CheckForChanges();
};
