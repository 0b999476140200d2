#pragma once

#include "engine/events/IMoveHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when navigation move input arrives while the element is selected.
class AudioOnMove : public AudioBase, public engine::IMoveHandler {
public:
    void OnMove(engine::AxisEventData& eventData) override;
};
