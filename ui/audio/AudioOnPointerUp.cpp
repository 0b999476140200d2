/*
 * Calls PlayAudio on release, without checking where the pointer is by then.
 */
#include "ui/audio/AudioOnPointerUp.h"

void AudioOnPointerUp::OnPointerUp(engine::PointerEventData& /*eventData*/) { PlayAudio(); }
