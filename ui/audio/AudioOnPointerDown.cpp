/*
 * Calls PlayAudio on the press itself, without waiting for a release.
 */
#include "ui/audio/AudioOnPointerDown.h"

void AudioOnPointerDown::OnPointerDown(engine::PointerEventData& /*eventData*/) { PlayAudio(); }
