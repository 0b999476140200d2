/*
 * Hands the cancel event to the inherited PlayAudio; its data is ignored.
 */
#include "ui/audio/AudioOnCancel.h"

void AudioOnCancel::OnCancel(engine::BaseEventData& /*eventData*/) { PlayAudio(); }
