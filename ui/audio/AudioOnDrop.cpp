/*
 * Turns a drop into one PlayAudio call without reading what was dropped.
 */
#include "ui/audio/AudioOnDrop.h"

void AudioOnDrop::OnDrop(engine::PointerEventData& /*eventData*/) { PlayAudio(); }
