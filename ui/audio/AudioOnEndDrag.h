#pragma once

#include "engine/events/IEndDragHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when a drag ends.
class AudioOnEndDrag : public AudioBase, public engine::IEndDragHandler {
public:
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
