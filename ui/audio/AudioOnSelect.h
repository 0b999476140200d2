#pragma once

#include "engine/events/ISelectHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when the element becomes selected.
class AudioOnSelect : public AudioBase, public engine::ISelectHandler {
public:
    void OnSelect(engine::BaseEventData& eventData) override;
};
