#pragma once

#include "engine/events/IScrollHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when a scroll event on the element.
class AudioOnScroll : public AudioBase, public engine::IScrollHandler {
public:
    void OnScroll(engine::PointerEventData& eventData) override;
};
