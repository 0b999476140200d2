/*
 * Calls PlayAudio on every drag event, with no throttling at this level.
 */
#include "ui/audio/AudioOnDrag.h"

void AudioOnDrag::OnDrag(engine::PointerEventData& /*eventData*/) { PlayAudio(); }
