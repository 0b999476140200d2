/*
 * Calls PlayAudio per scroll event, whatever the direction or distance scrolled.
 */
#include "ui/audio/AudioOnScroll.h"

void AudioOnScroll::OnScroll(engine::PointerEventData& /*eventData*/) { PlayAudio(); }
