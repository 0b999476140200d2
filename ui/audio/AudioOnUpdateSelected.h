#pragma once

#include "engine/events/IUpdateSelectedHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when each frame while the element is selected.
class AudioOnUpdateSelected : public AudioBase, public engine::IUpdateSelectedHandler {
public:
    void OnUpdateSelected(engine::BaseEventData& eventData) override;
};
