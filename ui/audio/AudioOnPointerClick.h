#pragma once

#include "engine/events/IPointerClickHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when a tap or click.
class AudioOnPointerClick : public AudioBase, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
