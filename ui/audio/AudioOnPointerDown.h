#pragma once

#include "engine/events/IPointerDownHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when the pointer is pressed on the element.
class AudioOnPointerDown : public AudioBase, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
};
