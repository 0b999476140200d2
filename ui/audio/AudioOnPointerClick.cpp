/*
 * Calls PlayAudio per click event, without looking at button or click count.
 */
#include "ui/audio/AudioOnPointerClick.h"

void AudioOnPointerClick::OnPointerClick(engine::PointerEventData& /*eventData*/) { PlayAudio(); }
