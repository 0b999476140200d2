#pragma once

#include "engine/events/IPointerExitHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when the pointer leaves the element.
class AudioOnPointerExit : public AudioBase, public engine::IPointerExitHandler {
public:
    void OnPointerExit(engine::PointerEventData& eventData) override;
};
