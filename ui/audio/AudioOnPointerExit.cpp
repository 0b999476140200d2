/*
 * Calls PlayAudio on pointer exit; the pointer data plays no part.
 */
#include "ui/audio/AudioOnPointerExit.h"

void AudioOnPointerExit::OnPointerExit(engine::PointerEventData& /*eventData*/) { PlayAudio(); }
