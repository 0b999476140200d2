/*
 * Ties one HintPulse to the component's own transform; the id from the latest start is handed back
 * when stopping.
 */
#include "ui/hints/HeartBeatAnim.h"

void HeartBeatAnim::Start() {
    Instance = this;
    if (StartAnimOnAwake) StartAnim();
}

void HeartBeatAnim::StartAnim() { id = pulse_.Start(GetTransform(), StarAnimPos, EndAnimPos, Speed); }

void HeartBeatAnim::StopAnimation() { pulse_.Stop(id, GetTransform(), ResetPos); }
