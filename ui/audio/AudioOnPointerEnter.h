#pragma once

#include "engine/events/IPointerEnterHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when the pointer enters the element.
class AudioOnPointerEnter : public AudioBase, public engine::IPointerEnterHandler {
public:
    void OnPointerEnter(engine::PointerEventData& eventData) override;
};
