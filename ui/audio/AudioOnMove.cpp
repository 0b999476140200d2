/*
 * Calls PlayAudio for a move in any direction; the axis data is unread.
 */
#include "ui/audio/AudioOnMove.h"

void AudioOnMove::OnMove(engine::AxisEventData& /*eventData*/) { PlayAudio(); }
