/*
 * Hands the submit event to the inherited PlayAudio; its data is ignored.
 */
#include "ui/audio/AudioOnSubmit.h"

void AudioOnSubmit::OnSubmit(engine::BaseEventData& /*eventData*/) { PlayAudio(); }
