/*
 * Turns a lost selection into one PlayAudio call, whatever the event carries.
 */
#include "ui/audio/AudioOnDeselect.h"

void AudioOnDeselect::OnDeselect(engine::BaseEventData& /*eventData*/) { PlayAudio(); }
