/*
 * Calls PlayAudio on pointer entry; the pointer data plays no part.
 */
#include "ui/audio/AudioOnPointerEnter.h"

void AudioOnPointerEnter::OnPointerEnter(engine::PointerEventData& /*eventData*/) { PlayAudio(); }
