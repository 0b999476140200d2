#pragma once

#include "engine/events/IDeselectHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when the element loses the selection.
class AudioOnDeselect : public AudioBase, public engine::IDeselectHandler {
public:
    void OnDeselect(engine::BaseEventData& eventData) override;
};
