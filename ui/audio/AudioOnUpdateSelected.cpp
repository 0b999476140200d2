/*
 * Calls PlayAudio on every selected-update event, so repeats are PlayAudio's to handle.
 */
#include "ui/audio/AudioOnUpdateSelected.h"

void AudioOnUpdateSelected::OnUpdateSelected(engine::BaseEventData& /*eventData*/) { PlayAudio(); }
