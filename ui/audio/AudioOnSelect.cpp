/*
 * Turns a gained selection into one call to the inherited PlayAudio.
 */
#include "ui/audio/AudioOnSelect.h"

void AudioOnSelect::OnSelect(engine::BaseEventData& /*eventData*/) { PlayAudio(); }
