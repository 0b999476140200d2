#pragma once

#include "engine/events/IBeginDragHandler.h"
#include "ui/audio/AudioBase.h"

// Takes the start of a drag and plays nothing there: a drag is heard through AudioOnDrag and AudioOnEndDrag.
class AudioOnBeginDrag : public AudioBase, public engine::IBeginDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
};
