#pragma once

#include "engine/events/ICancelHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when cancel input arrives while the element is selected.
class AudioOnCancel : public AudioBase, public engine::ICancelHandler {
public:
    void OnCancel(engine::BaseEventData& eventData) override;
};
