/*
 * Answers the drag-start event with an empty body, so nothing sounds.
 */
#include "ui/audio/AudioOnBeginDrag.h"

void AudioOnBeginDrag::OnBeginDrag(engine::PointerEventData& /*eventData*/) {}
