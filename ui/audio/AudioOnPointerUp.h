#pragma once

#include "engine/events/IPointerUpHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when the pointer is released.
class AudioOnPointerUp : public AudioBase, public engine::IPointerUpHandler {
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
