#pragma once

#include "engine/events/ISubmitHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when submit input arrives while the element is selected.
class AudioOnSubmit : public AudioBase, public engine::ISubmitHandler {
public:
    void OnSubmit(engine::BaseEventData& eventData) override;
};
