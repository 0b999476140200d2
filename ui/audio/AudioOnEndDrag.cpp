/*
 * Turns the end of a drag into one call to the inherited PlayAudio.
 */
#include "ui/audio/AudioOnEndDrag.h"

void AudioOnEndDrag::OnEndDrag(engine::PointerEventData& /*eventData*/) { PlayAudio(); }
