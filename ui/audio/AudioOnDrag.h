#pragma once

#include "engine/events/IDragHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when each drag movement.
class AudioOnDrag : public AudioBase, public engine::IDragHandler {
public:
    void OnDrag(engine::PointerEventData& eventData) override;
};
