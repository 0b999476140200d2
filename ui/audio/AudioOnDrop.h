#pragma once

#include "engine/events/IDropHandler.h"
#include "ui/audio/AudioBase.h"

// Plays its clip when something is dropped on the element.
class AudioOnDrop : public AudioBase, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& eventData) override;
};
