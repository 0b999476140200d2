/*
 * Logs and counts a collection once _gcInterval seconds have passed since the last one, whose time
 * _nextGCTime holds.
 */
#include "ui/kit/BasicGC.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Kestrelwood::Common {

void BasicGC::StartGC() {
    engine::Log::AppInfo("<color=green>Collecting GC</color>");
    SetActiveGC(true);
    ++collections_;
    SetActiveGC(false);
}

// The first collection comes a full interval after this.
void BasicGC::Start() { _nextGCTime = static_cast<float>(engine::Time::UnscaledTime()); }

void BasicGC::Update() {
    const float now = static_cast<float>(engine::Time::UnscaledTime());
    if (_gcInterval == 0 || now - _nextGCTime < static_cast<float>(_gcInterval)) return;
    StartGC();
    _nextGCTime = now;
}

}  // namespace Kestrelwood::Common
